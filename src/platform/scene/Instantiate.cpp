// Copying a template hierarchy with its inner references remapped to the copy.

#include "platform/reflection/Copy.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <utility>
#include <vector>

namespace Fernix::Platform {

namespace {

using Pairs = std::vector<std::pair<const Object*, Object*>>;

// Builds the copy's objects (still outside any scene, so nothing wakes yet) and pairs each
// original with its copy.
GameObject* CopyObjects(const GameObject& original, Transform* parent, ObjectRemap& remap, Pairs& pairs) {
    // The transform's type is handed over here, so the loop below leaves the transform out.
    // Components are paired by index further down, so the copy must end up with its components in
    // the original's order.
    GameObject* copy = GameObject::CreateDetached(original.Name(), original.GetTransform().Type());
    for (const auto& component : original.Components())
        if (component.get() != &original.GetTransform()) copy->AddComponent(component->Type());
    remap[&original] = copy;
    pairs.emplace_back(&original, copy);
    for (int i = 0; i < static_cast<int>(original.Components().size()); ++i) {
        remap[original.ComponentAt(i)] = copy->ComponentAt(i);
        pairs.emplace_back(original.ComponentAt(i), copy->ComponentAt(i));
    }
    // Fields are copied only after the tree stands, so there is no world placement to keep yet.
    // Going through the children in order also keeps the sibling order.
    if (parent) copy->GetTransform().SetParent(parent, false);
    for (const Transform* child : original.GetTransform().Children())
        CopyObjects(*child->GetGameObject(), &copy->GetTransform(), remap, pairs);
    return copy;
}

GameObject* CopyHierarchy(const GameObject& original) {
    ObjectRemap remap;
    Pairs pairs;
    GameObject* root = CopyObjects(original, nullptr, remap, pairs);
    // This runs after every object of the tree has been entered in remap, so a reference from the
    // first child to the last one already finds its copy.
    for (const auto& [from, to] : pairs)
        CopyFields(from->Type(), static_cast<const Reflected*>(from), static_cast<Reflected*>(to), remap);
    // Set after the fields, so that a copied name cannot replace it. Only the root gets the
    // suffix: "Door" becomes "Door(Clone)", while its children keep their names.
    root->SetName(original.Name() + "(Clone)");
    return root;
}

} // namespace

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    GameObject* root = CopyHierarchy(original);
    // The copy has no parent yet, so its local values count as its world values. With an original
    // at local (1, 0, 0), the copy lands at world (1, 0, 0) if worldPositionStays is true, and at
    // (1, 0, 0) relative to the parent otherwise.
    if (parent)
        root->GetTransform().SetParent(parent, worldPositionStays);
    else
        root->PlaceInScene(SceneManager::GetActiveScene());
    return root;
}

GameObject* GameObject::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                    Transform* parent) {
    GameObject* root = CopyHierarchy(original);
    // Placed while the root is still parentless and outside a scene, so the world values go
    // straight into the local ones. SetParent then converts them for the new parent.
    root->GetTransform().SetPositionAndRotation(position, rotation);
    if (parent)
        root->GetTransform().SetParent(parent, true);
    else
        root->PlaceInScene(SceneManager::GetActiveScene());
    return root;
}

} // namespace Fernix::Platform
