/*
 * Derives world placement from local values by walking up the parent chain, and turns world values
 * back into local ones when they are set. Nothing is cached, so a change to a parent shows in its
 * children at the next read, at a cost that grows with depth. Reparenting keeps three things in
 * step: the parent's child list, the scene's root list and the scene recorded on the object.
 */
#include "platform/scene/Transform.h"

#include "platform/reflection/MathTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Fernix::Platform {

// Only the local values are registered as fields; the parent and child links are not.
void Transform::Describe(TypeBuilder<Transform>& t) {
    t.Name("Transform").Base<Component>();
    t.Field("localPosition", &Transform::m_localPosition);
    t.Field("localRotation", &Transform::m_localRotation);
    t.Field("localScale", &Transform::m_localScale);
}

Vector3 Transform::Position() const {
    return m_parent ? m_parent->LocalToWorldMatrix().MultiplyPoint3x4(m_localPosition) : m_localPosition;
}

// The inverse of Position: the world point is taken into the parent's space, where the local
// position is measured.
void Transform::SetPosition(Vector3 position) {
    m_localPosition = m_parent ? m_parent->WorldToLocalMatrix().MultiplyPoint3x4(position) : position;
}

Quaternion Transform::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent * local, so the parent's inverse has to be multiplied on the left.
    m_localRotation = m_parent ? Quaternion::Inverse(m_parent->Rotation()) * rotation : rotation;
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate under a rotated,
// unevenly scaled parent. A parent of (2, 2, 2) and a local (0.5, 1, 3) give (1, 2, 6).
Vector3 Transform::LossyScale() const {
    return m_parent ? Vector3::Scale(m_parent->LossyScale(), m_localScale) : m_localScale;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    // The local matrix applies first, then the parent's, so the order of the product matters.
    return m_parent ? m_parent->LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector3 Transform::TransformPoint(Vector3 point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return WorldToLocalMatrix().MultiplyPoint3x4(point);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // TransformDirection applies rotation only, so scale doesn't stretch the distance moved.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerAngles, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulerAngles);
    // Multiplying delta on the right turns about the object's own axes; on the left, about the
    // world axes.
    if (relativeTo == Space::Self)
        m_localRotation = m_localRotation * delta;
    else
        SetRotation(delta * Rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - Position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is kept.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Transform& Transform::Root() {
    Transform* root = this;
    while (root->m_parent) root = root->m_parent;
    return *root;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) return; // would make a cycle
    // World values are only needed to keep the placement; copies and content keep local values.
    const Vector3 position = worldPositionStays ? Position() : Vector3::zero;
    const Quaternion rotation = worldPositionStays ? Rotation() : Quaternion::identity;
    const Vector3 scale = worldPositionStays ? LossyScale() : Vector3::one;
    GameObject* object = GetGameObject();
    // Read while the old parent link still stands, because a child takes its scene from its root.
    Scene* formerScene = object->GetScene();

    if (m_parent)
        m_parent->RemoveChild(this);
    else if (Scene* scene = object->RootScene())
        scene->RemoveRoot(object);

    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
        // Only a root records a scene, so the moved hierarchy gives up its own.
        object->SetSceneOfHierarchy(nullptr);
    } else {
        // An object taken out of a hierarchy stays in the scene it was in.
        Scene& scene = formerScene ? *formerScene : SceneManager::GetActiveScene();
        scene.AddRoot(object);
        object->SetSceneOfHierarchy(&scene);
    }

    // Must follow the relinking, because the setters convert world values against the new
    // m_parent.
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::one;
        // A world scale of 6 under a parent scale of 2 becomes 3. On an axis where the parent's
        // scale is zero, the world value is kept as the local one.
        auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
        m_localScale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                        divide(scale.z, parentScale.z)};
    }
    // Comes last, so the object reacts to finished links and placement.
    object->OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < ChildCount() ? m_children[static_cast<std::size_t>(index)] : nullptr;
}

// Roots are numbered by their scene's root list, and a root in no scene reports 0.
int Transform::GetSiblingIndex() const {
    if (!m_parent) {
        const Scene* scene = GetGameObject()->RootScene();
        if (!scene) return 0;
        const auto& roots = scene->GetRootGameObjects();
        return static_cast<int>(std::find(roots.begin(), roots.end(), GetGameObject()) - roots.begin());
    }
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) {
        if (Scene* scene = GetGameObject()->RootScene()) scene->SetRootIndex(GetGameObject(), index);
        return;
    }
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Measured after the erase, so index refers to the list without this child; negative or too
    // large means last.
    const int last = static_cast<int>(siblings.size());
    const int at = index < 0 || index > last ? last : index;
    siblings.insert(siblings.begin() + at, this);
}

// A transform counts as a child of itself, which SetParent's cycle check can rely on.
bool Transform::IsChildOf(const Transform& parent) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &parent) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : m_children) {
        if (child->GetGameObject()->Name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // When this branch lacks the rest of the path, the search goes on to later siblings of the
        // same name. For "A/B", a first A without a B doesn't hide a second A that has one.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::DetachChildren() {
    // SetParent removes each child from m_children, so the loop needs a copy. World placement is
    // kept by SetParent's default.
    const std::vector<Transform*> children = m_children;
    for (Transform* child : children) child->SetParent(nullptr);
}

void Transform::RemoveChild(Transform* child) {
    std::erase(m_children, child);
    if (child->m_parent == this) child->m_parent = nullptr;
}

} // namespace Fernix::Platform
