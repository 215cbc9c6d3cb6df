#pragma once
// A body in the x-y plane without collisions: enough to carry an object (a finger trail, say)
// along. Dynamic bodies fall with Physics2D's gravity times gravityScale; kinematic ones move only
// by their velocity and MovePosition; static ones stay put. Stepped on the fixed step.

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Fernix::Platform {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
void Describe(TypeBuilder<RigidbodyType2D>& t);

class Rigidbody2D final : public Component {
    FERNIX_REFLECTED(Rigidbody2D)
public:
    ~Rigidbody2D() override;

    void SetBodyType(RigidbodyType2D type) { m_bodyType = type; }
    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }

    // The transform's world x and y.
    Vector2 Position() const;
    // Moves the body there on the next fixed step (its z is kept).
    void MovePosition(Vector2 position) { m_target = position; }

    // One step of `seconds`: engine internal.
    void Step(float seconds, Vector2 gravity);

    static void Describe(TypeBuilder<Rigidbody2D>& t);

protected:
    void OnHierarchyActivated() override;
    void OnHierarchyDeactivated() override;
    void OnTeardown() override;

private:
    void Leave();

    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    float m_gravityScale = 1.0f;
    Vector2 m_velocity;
    std::optional<Vector2> m_target;
    bool m_joined = false;
};

class Physics2D {
public:
    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
};

} // namespace Fernix::Platform
