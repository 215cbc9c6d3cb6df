/*
 * Manages scene objects as owners of their components and as nodes of a hierarchy. An object is
 * built detached, with its transform first, and wakes when it is placed in a scene. SetActive,
 * reparenting, placement and teardown go through UpdateHierarchyActivity, which derives the
 * effective activity and tells components and children when it flips. Name and tag lookups walk
 * the loaded scenes through VisitHierarchy, and destruction puts a hierarchy to sleep before
 * tearing it down.
 */
#include "platform/scene/GameObject.h"

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Fernix::Platform {

void GameObject::Describe(TypeBuilder<GameObject>& t) {
    t.Name("GameObject").Base<Object>();
    t.Field("tag", &GameObject::m_tag);
    t.Field("layer", &GameObject::m_layer);
    t.Field("active", &GameObject::m_activeSelf);
}

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return Create(std::move(name), TypeOf<Transform>()); }

GameObject* GameObject::Create(std::string name, const TypeInfo& transformType) {
    GameObject* object = CreateDetached(std::move(name), transformType);
    object->PlaceInScene(SceneManager::GetActiveScene());
    return object;
}

GameObject* GameObject::CreateDetached(std::string name, const TypeInfo& transformType) {
    auto* object = ObjectLifetime::Adopt(std::make_unique<GameObject>());
    object->SetName(std::move(name));
    // A type that is not a transform falls back to the plain one, because the object's methods
    // rely on m_transform.
    if (transformType.DerivesFrom(TypeOf<Transform>()))
        object->AddComponent(transformType);
    else
        object->AddComponent<Transform>();
    return object;
}

void GameObject::PlaceInScene(Scene& scene) {
    m_freeStanding = false;
    scene.AddRoot(this);
    m_scene = &scene;
    // Must follow the assignment of m_scene: a root without a scene counts as inactive, and
    // nothing would wake.
    UpdateHierarchyActivity();
}

Scene* GameObject::GetScene() const {
    if (m_freeStanding) return nullptr;
    const GameObject* root = this;
    while (GameObject* parent = root->ParentObject()) root = parent;
    return root->m_scene;
}

GameObject* GameObject::ParentObject() const {
    Transform* parent = m_transform ? m_transform->Parent() : nullptr;
    return parent ? parent->GetGameObject() : nullptr;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create || !type.DerivesFrom(TypeOf<Component>())) {
        Log::Error("Cannot add a component of type '" + type.name + "'");
        return nullptr;
    }
    std::unique_ptr<Component> component(dynamic_cast<Component*>(type.create()));
    if (!component) return nullptr;
    Component* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->m_gameObject = this;
    Component* raw = component.get();
    if (auto* transform = dynamic_cast<Transform*>(raw)) {
        if (m_transform) {
            Log::Error("A scene object has one transform only");
            return;
        }
        m_transform = transform;
    }
    m_components.push_back(std::move(component));
    // Comes last, so that a waking component already knows its scene object and can be found in
    // the list.
    if (m_activeInHierarchy) raw->OnHierarchyActivated();
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& component : m_components)
        if (type.isInstance && type.isInstance(component.get())) return component.get();
    return nullptr;
}

Component* GameObject::FindComponent(bool (*match)(const Component*)) const {
    for (const auto& component : m_components)
        if (match(component.get())) return component.get();
    return nullptr;
}

// Pairs with ComponentAt: Instantiate takes the index of a component in the original, say 2, and
// reads slot 2 of the copy. The -1 for an unknown component becomes null there.
int GameObject::IndexOf(const Component* component) const {
    for (std::size_t i = 0; i < m_components.size(); ++i)
        if (m_components[i].get() == component) return static_cast<int>(i);
    return -1;
}

Component* GameObject::ComponentAt(int index) const {
    return index >= 0 && index < static_cast<int>(m_components.size()) ? m_components[index].get() : nullptr;
}

void GameObject::RemoveComponent(Component* component) {
    if (component == m_transform && !m_tearingDown) {
        Log::Error("The transform of a scene object cannot be destroyed on its own");
        return;
    }
    // This first search just proves ownership. The handlers below may change the list and
    // invalidate the iterator, so it is not reused.
    const auto it = std::find_if(m_components.begin(), m_components.end(),
                                 [&](const auto& owned) { return owned.get() == component; });
    if (it == m_components.end()) return;
    if (m_activeInHierarchy) component->OnHierarchyDeactivated();
    component->OnTeardown();
    // The object may have been removed while it ran its own teardown.
    const auto again = std::find_if(m_components.begin(), m_components.end(),
                                    [&](const auto& owned) { return owned.get() == component; });
    if (again != m_components.end()) m_components.erase(again);
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    UpdateHierarchyActivity();
}

void GameObject::OnParentChanged() { UpdateHierarchyActivity(); }

// Activity needs three things: the object's own flag, an active parent (or a scene, for a root)
// and no teardown under way. With the own flag true under an inactive parent the result stays
// false, nothing flips, and the early return spares the subtree, whose inputs have not changed.
void GameObject::UpdateHierarchyActivity() {
    const GameObject* parent = ParentObject();
    // A root is active only inside a scene: templates and copies under construction are not.
    const bool parentActive = parent ? parent->m_activeInHierarchy : m_scene != nullptr;
    const bool active = m_activeSelf && parentActive && !m_tearingDown;
    if (active == m_activeInHierarchy) return;
    // Stored before the handlers run, since they and AttachComponent read it.
    m_activeInHierarchy = active;
    // Components hear about it before the children, parents before children, in list order.
    const std::size_t count = m_components.size();
    // The count leaves out components added by a handler, which AttachComponent wakes itself; the
    // second bound covers components removed by one.
    for (std::size_t i = 0; i < count && i < m_components.size(); ++i) {
        if (m_activeInHierarchy != active) return; // a handler changed it again
        Component* component = m_components[i].get();
        if (active)
            component->OnHierarchyActivated();
        else
            component->OnHierarchyDeactivated();
    }
    const std::vector<Transform*> children = m_transform->Children();
    for (Transform* child : children) child->GetGameObject()->UpdateHierarchyActivity();
}

bool GameObject::VisitHierarchy(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    // A template's objects are never active in a hierarchy; their own flag counts for lookups.
    const bool visible = includeInactive || m_activeInHierarchy || (m_freeStanding && m_activeSelf);
    // Returning true skips the hidden object with its subtree while the walk goes on with its
    // siblings.
    if (!visible) return true;
    if (!visit(*const_cast<GameObject*>(this))) return false;
    for (Transform* child : m_transform->Children())
        if (!child->GetGameObject()->VisitHierarchy(includeInactive, visit)) return false;
    return true;
}

void GameObject::SetSceneOfHierarchy(Scene* scene) { m_scene = scene; }

void GameObject::MakeFreeStanding() {
    if (Scene* scene = m_scene) scene->RemoveRoot(this);
    m_scene = nullptr;
    m_freeStanding = true;
    // With m_scene null a root is no longer active, so an awake hierarchy gets its deactivation
    // calls here.
    UpdateHierarchyActivity();
}

void GameObject::DestroyNow() {
    // A handler below may ask for destruction again; the flag ends that second call.
    if (m_tearingDown) return;
    m_tearingDown = true;
    // With m_tearingDown set this deactivates the hierarchy while its components still exist, so
    // OnDisable comes ahead of OnDestroy.
    UpdateHierarchyActivity();
    // Copied, as a child's DestroyNow removes it from the parent's children.
    const std::vector<Transform*> children = m_transform->Children();
    for (Transform* child : children) ObjectLifetime::Teardown(child->GetGameObject());
    // Reverse order leaves the transform, added first, until last.
    for (auto it = m_components.rbegin(); it != m_components.rend(); ++it) (*it)->OnTeardown();
    if (Transform* parent = m_transform->Parent()) parent->RemoveChild(m_transform);
    if (m_scene) m_scene->RemoveRoot(this);
    m_scene = nullptr;
    m_components.clear();
    m_transform = nullptr;
}

// A snapshot in scene, root and depth-first order. Find and FindWithTag return the first match in
// that order, and each call builds the whole list again.
std::vector<GameObject*> GameObject::AllObjects(bool includeInactive) {
    std::vector<GameObject*> result;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            root->VisitHierarchy(includeInactive, [&](GameObject& object) {
                result.push_back(&object);
                return true;
            });
    return result;
}

GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* object : AllObjects(false))
        if (object->Name() == name) return object;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* object : AllObjects(false))
        if (object->CompareTag(tag)) return object;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> result;
    for (GameObject* object : AllObjects(false))
        if (object->CompareTag(tag)) result.push_back(object);
    return result;
}

void Object::DontDestroyOnLoad(Object* object) {
    // A component stands for its scene object; a null pointer fails both casts and ends at the
    // check below.
    auto* gameObject = dynamic_cast<GameObject*>(object);
    if (auto* component = dynamic_cast<Component*>(object)) gameObject = component->GetGameObject();
    if (!gameObject) return;
    if (gameObject->ParentObject()) {
        Log::Warning("DontDestroyOnLoad only works for root scene objects");
        return;
    }
    if (Scene* scene = gameObject->RootScene()) scene->RemoveRoot(gameObject);
    Scene& persistent = SceneManager::PersistentScene();
    persistent.AddRoot(gameObject);
    // No activity update follows: a root moving from one scene to another stays as active as it
    // was, so its components get no callbacks.
    gameObject->SetSceneOfHierarchy(&persistent);
}

} // namespace Fernix::Platform
