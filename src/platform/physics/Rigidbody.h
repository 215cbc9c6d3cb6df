#pragma once
// A body moved by the physics world: gravity, forces, drag and collisions with every collider.
// Its shape is made of the colliders on its object and below it (mesh colliders excepted); with
// none it still falls, colliding with nothing. After each fixed step the world writes its pose to
// the transform; a transform moved by code teleports the body. A kinematic body is not simulated.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Fernix::Platform {

// Force: a force over the coming step (newtons). Acceleration: the same, mass ignored.
// Impulse: an immediate change of momentum. VelocityChange: an immediate change of velocity.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Discrete may let fast bodies pass through thin colliders; the continuous modes sweep them.
enum class CollisionDetectionMode {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3
};

// Bit flags, as the engine numbers them.
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

void Describe(TypeBuilder<CollisionDetectionMode>& t);
void Describe(TypeBuilder<RigidbodyConstraints>& t);

class Rigidbody final : public Component {
    FERNIX_REFLECTED(Rigidbody)
public:
    ~Rigidbody() override;

    // Above zero (std::invalid_argument otherwise).
    float Mass() const { return m_mass; }
    void SetMass(float mass);
    // Linear and angular drag, per second; not negative (std::invalid_argument otherwise).
    void SetDrag(float drag);
    void SetAngularDrag(float angularDrag);
    void SetUseGravity(bool useGravity) { m_useGravity = useGravity; }
    bool IsKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool isKinematic) { m_isKinematic = isKinematic; }
    CollisionDetectionMode GetCollisionDetectionMode() const { return m_collisionDetectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode) { m_collisionDetectionMode = mode; }
    void SetConstraints(RigidbodyConstraints constraints) { m_constraints = constraints; }

    // World space; angular velocity in radians per second about each world axis.
    Vector3 Velocity() const { return m_velocity; }
    void SetVelocity(Vector3 velocity) { m_velocity = velocity; }
    Vector3 AngularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(Vector3 angularVelocity) { m_angularVelocity = angularVelocity; }

    Vector3 Position() const;
    Quaternion Rotation() const;
    // Teleports the body (and its transform).
    void MovePosition(Vector3 position);

    // World-space force and torque.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // Diagonal inertia about the body's own axes, from its shape and mass (world-updated).
    Vector3 InertiaTensor() const { return m_inertiaTensor; }

    static void Describe(TypeBuilder<Rigidbody>& t);

protected:
    void OnHierarchyActivated() override;
    void OnHierarchyDeactivated() override;
    void OnTeardown() override;

private:
    friend class PhysicsWorld;
    void Join();
    void Leave();
    // World-space change of angular velocity for a world-space angular impulse.
    Vector3 AngularVelocityChange(Vector3 angularImpulse) const;

    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    CollisionDetectionMode m_collisionDetectionMode = CollisionDetectionMode::Discrete;
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
    Vector3 m_velocity;
    Vector3 m_angularVelocity;

    // Accumulated for the next step, then cleared.
    Vector3 m_force;
    Vector3 m_torque;
    Vector3 m_inertiaTensor = Vector3::one;
    bool m_joined = false;
};

inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

} // namespace Fernix::Platform
