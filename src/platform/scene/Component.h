#pragma once
// Something attached to a scene object: the transform, behaviours, renderers, colliders…

#include "platform/objects/Ref.h"

namespace Fernix::Platform {

class GameObject;
class Transform;

class Component : public Object {
    FERNIX_REFLECTED(Component)
public:
    GameObject* GetGameObject() const { return m_gameObject; }
    Transform& GetTransform() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    // Shortcuts to the scene object's lookups.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    static void Describe(TypeBuilder<Component>& t);

protected:
    void DestroyNow() override;
    // Called when the scene object becomes active in the hierarchy, or stops being.
    virtual void OnHierarchyActivated() {}
    virtual void OnHierarchyDeactivated() {}
    virtual void OnTeardown() {}

private:
    friend class GameObject;
    GameObject* m_gameObject = nullptr;
};

} // namespace Fernix::Platform

// The lookups above are defined with the scene object; whoever sees a component sees them too.
#include "platform/scene/GameObject.h"
