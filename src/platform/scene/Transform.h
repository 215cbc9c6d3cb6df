/*
 * Stores only local values and the links between transforms; the world getters, direction vectors
 * and matrices are computed from them on each call. Local setters write a field directly, while
 * world setters first convert through the parent, so their result depends on where the parent is
 * at that moment. Parent and child pointers mirror each other and are changed through SetParent
 * and RemoveChild.
 */
#pragma once
// Placement of a scene object: local position, rotation and scale under a parent, children in
// order. World values are derived from the parent chain.

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

namespace Fernix::Platform {

// Chooses the axes for Translate and Rotate: the world's, or the transform's own.
enum class Space { World, Self };

class Transform : public Component {
    FERNIX_REFLECTED(Transform)
public:
    Vector3 LocalPosition() const { return m_localPosition; }
    // Relative to the parent; for a root the local and world values are the same.
    void SetLocalPosition(Vector3 position) { m_localPosition = position; }
    Quaternion LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion rotation) { m_localRotation = rotation; }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 scale) { m_localScale = scale; }
    Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 euler) { m_localRotation = Quaternion::Euler(euler); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    // Goes through SetRotation, so the angles are world angles even under a rotated parent.
    void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    // The three axes come from rotation alone, so scale changes neither their length nor their
    // direction.
    Vector3 Forward() const { return Rotation() * Vector3::forward; }
    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Ignores position and scale, unlike TransformPoint, which applies the whole matrix.
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerAngles, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up) { LookAt(target.Position(), worldUp); }

    Transform* Parent() const { return m_parent; }
    Transform& Root();
    // Keeps the world placement by default, as the engine does.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    // A reference to the live list: copy it before a loop that reparents or reorders children.
    const std::vector<Transform*>& Children() const { return m_children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // SetSiblingIndex takes a negative index as the last place.
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    bool IsChildOf(const Transform& parent) const;
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    static void Describe(TypeBuilder<Transform>& t);

private:
    friend class GameObject;
    // Unlinks both sides but gives the child no scene or new parent; the caller has to complete
    // the move.
    void RemoveChild(Transform* child);

    Vector3 m_localPosition;
    Quaternion m_localRotation = Quaternion::identity;
    Vector3 m_localScale = Vector3::one;
    // Null for a root. Neither this nor m_children owns anything: a transform is a component, and
    // its scene object holds the components.
    Transform* m_parent = nullptr;
    // The order here is the sibling order, and each entry's m_parent must point back to this
    // transform.
    std::vector<Transform*> m_children;
};

} // namespace Fernix::Platform
