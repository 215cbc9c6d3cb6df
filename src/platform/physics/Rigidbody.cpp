/*
 * Sorts forces and torques into sums kept for the coming step or immediate velocity changes, and
 * keeps the body registered with the physics world while its object is active. Force and
 * Acceleration add to m_force and m_torque; Impulse and VelocityChange alter the velocities at
 * once. The pose is always read from and written to the transform. Join and Leave share m_joined,
 * so repeated calls register or remove the body once.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <stdexcept>
#include <string>

namespace Fernix::Platform {

void Describe(TypeBuilder<CollisionDetectionMode>& t) {
    t.Name("CollisionDetectionMode");
    t.Value("Discrete", CollisionDetectionMode::Discrete)
        .Value("Continuous", CollisionDetectionMode::Continuous);
    t.Value("ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic);
    t.Value("ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative);
}

void Describe(TypeBuilder<RigidbodyConstraints>& t) {
    t.Name("RigidbodyConstraints");
    t.Value("None", RigidbodyConstraints::None);
    t.Value("FreezePositionX", RigidbodyConstraints::FreezePositionX);
    t.Value("FreezePositionY", RigidbodyConstraints::FreezePositionY);
    t.Value("FreezePositionZ", RigidbodyConstraints::FreezePositionZ);
    t.Value("FreezeRotationX", RigidbodyConstraints::FreezeRotationX);
    t.Value("FreezeRotationY", RigidbodyConstraints::FreezeRotationY);
    t.Value("FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ);
    // The combined values are sums of the single bits: 14 = 2 + 4 + 8, 112 = 16 + 32 + 64 and 126
    // = 14 + 112.
    t.Value("FreezePosition", RigidbodyConstraints::FreezePosition);
    t.Value("FreezeRotation", RigidbodyConstraints::FreezeRotation);
    t.Value("FreezeAll", RigidbodyConstraints::FreezeAll);
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
    t.Name("Rigidbody").Base<Component>();
    // Pending force and torque, the inertia and m_joined are not described, so a field-by-field
    // copy does not take over another body's registration or unspent forces.
    t.Field("mass", &Rigidbody::m_mass);
    t.Field("drag", &Rigidbody::m_drag);
    t.Field("angularDrag", &Rigidbody::m_angularDrag);
    t.Field("useGravity", &Rigidbody::m_useGravity);
    t.Field("isKinematic", &Rigidbody::m_isKinematic);
    t.Field("collisionDetectionMode", &Rigidbody::m_collisionDetectionMode);
    t.Field("constraints", &Rigidbody::m_constraints);
    t.Field("velocity", &Rigidbody::m_velocity);
    t.Field("angularVelocity", &Rigidbody::m_angularVelocity);
}

// Last chance to leave the world, which was handed a reference to this body in Join.
Rigidbody::~Rigidbody() {
    Leave();
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN, which fails every comparison, is refused too. AddForce
    // divides by the mass, so zero must not get in.
    if (!(mass > 0.0f))
        throw std::invalid_argument("A rigid body's mass must be above zero, not " + std::to_string(mass));
    m_mass = mass;
}

void Rigidbody::SetDrag(float drag) {
    if (!(drag >= 0.0f)) throw std::invalid_argument("Drag cannot be negative: " + std::to_string(drag));
    m_drag = drag;
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    if (!(angularDrag >= 0.0f))
        throw std::invalid_argument("Angular drag cannot be negative: " + std::to_string(angularDrag));
    m_angularDrag = angularDrag;
}

Vector3 Rigidbody::Position() const {
    return GetTransform().Position();
}
Quaternion Rigidbody::Rotation() const {
    return GetTransform().Rotation();
}
void Rigidbody::MovePosition(Vector3 position) {
    GetTransform().SetPosition(position);
}

// With mass 2 and a force of 10 along x, Force adds 10 to m_force, Acceleration adds 20, Impulse
// adds 5 to the velocity and VelocityChange adds 10.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    switch (mode) {
    case ForceMode::Force:
        m_force += force;
        break;
    case ForceMode::Acceleration:
        m_force += force * m_mass;
        break;
    case ForceMode::Impulse:
        m_velocity += force / m_mass;
        break;
    case ForceMode::VelocityChange:
        m_velocity += force;
        break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    // The inertia is diagonal only about the body's own axes, so Acceleration turns the vector
    // into body space, scales it there and turns it back.
    const Quaternion rotation = Rotation();
    switch (mode) {
    case ForceMode::Force:
        m_torque += torque;
        break;
    case ForceMode::Acceleration:
        // The torque that gives this angular acceleration, whatever the inertia.
        m_torque += rotation * Vector3::Scale(m_inertiaTensor, Quaternion::Inverse(rotation) * torque);
        break;
    case ForceMode::Impulse:
        m_angularVelocity += AngularVelocityChange(torque);
        break;
    case ForceMode::VelocityChange:
        m_angularVelocity += torque;
        break;
    }
}

// Divides by the inertia in body space. Unrotated, with inertia (2, 4, 0), an impulse of (2, 2, 2)
// gives (1, 0.5, 0).
Vector3 Rigidbody::AngularVelocityChange(Vector3 angularImpulse) const {
    const Quaternion rotation = Rotation();
    const Vector3 local = Quaternion::Inverse(rotation) * angularImpulse;
    // An axis without inertia gets no spin, where a plain division would give infinity or NaN.
    const auto inverse = [](float inertia) { return inertia > 0.0f ? 1.0f / inertia : 0.0f; };
    const Vector3 change(local.x * inverse(m_inertiaTensor.x), local.y * inverse(m_inertiaTensor.y),
                         local.z * inverse(m_inertiaTensor.z));
    return rotation * change;
}

void Rigidbody::OnHierarchyActivated() {
    Join();
}
void Rigidbody::OnHierarchyDeactivated() {
    Leave();
}
void Rigidbody::OnTeardown() {
    Leave();
}

void Rigidbody::Join() {
    if (m_joined) return;
    // Set before the call, so a nested Join stops at the guard.
    m_joined = true;
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody::Leave() {
    if (!m_joined) return;
    m_joined = false;
    // Existing may give null, and then there is nothing to be removed from; Join uses Current
    // instead.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Remove(*this);
}

} // namespace Fernix::Platform
