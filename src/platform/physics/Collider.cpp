/*
 * Keeps a collider's membership of the physics world in step with its enabled flag and its
 * object's activity. Hierarchy callbacks, SetEnabled and teardown all end in Join or Leave, where
 * m_joined makes repeated calls harmless.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace Fernix::Platform {

void Collider::Describe(TypeBuilder<Collider>& t) {
    t.Name("Collider").Base<Component>();
    t.Field("enabled", &Collider::m_enabled);
    t.Field("isTrigger", &Collider::m_isTrigger);
}

Collider::~Collider() {
    Leave();
}

void Collider::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (enabled && GetGameObject() && GetGameObject()->ActiveInHierarchy())
        Join();
    else
        Leave();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return GetGameObject() ? GetComponentInParent<Rigidbody>(true) : nullptr;
}

void Collider::OnHierarchyActivated() {
    if (m_enabled) Join();
}

void Collider::OnHierarchyDeactivated() {
    Leave();
}

void Collider::OnTeardown() {
    Leave();
}

void Collider::Join() {
    if (m_joined) return;
    PhysicsWorld::Current().Add(*this);
    m_joined = true;
}

void Collider::Leave() {
    if (!m_joined) return;
    m_joined = false;
    // Uses Existing because a collider may be destroyed when there is no world left to leave.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Remove(*this);
}

} // namespace Fernix::Platform
