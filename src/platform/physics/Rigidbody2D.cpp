/*
 * Moves 2D bodies by simple integration, with no collision handling. Active bodies sit in a list
 * kept in the context's state, and a hook after each fixed step runs Step on them with the shared
 * gravity. A pending target position takes the place of normal motion for one step.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/context/Context.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/loop/Time.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <vector>

namespace Fernix::Platform {

namespace {

struct World2D {
    std::vector<Rigidbody2D*> bodies; // in joining order
    Vector2 gravity{0.0f, -9.81f};

    World2D() {
        // The hook captures this, so the world must keep its address for as long as the hook can
        // run.
        PlayerLoop::AddHook(LoopPhase::AfterFixedStep, [this] {
            const std::vector<Rigidbody2D*> stepping = bodies; // a step may not change the list
            for (Rigidbody2D* body : stepping)
                body->Step(Time::FixedDeltaTime(), gravity);
        });
    }
};

World2D& TheWorld() {
    return Context::Current().State<World2D>();
}

} // namespace

void Describe(TypeBuilder<RigidbodyType2D>& t) {
    t.Name("RigidbodyType2D");
    t.Value("Dynamic", RigidbodyType2D::Dynamic).Value("Kinematic", RigidbodyType2D::Kinematic);
    t.Value("Static", RigidbodyType2D::Static);
}

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
    t.Name("Rigidbody2D").Base<Component>();
    t.Field("bodyType", &Rigidbody2D::m_bodyType);
    t.Field("gravityScale", &Rigidbody2D::m_gravityScale);
    t.Field("velocity", &Rigidbody2D::m_velocity);
}

Rigidbody2D::~Rigidbody2D() {
    Leave();
}

Vector2 Rigidbody2D::Position() const {
    return GetTransform().Position();
}

void Rigidbody2D::Step(float seconds, Vector2 gravity) {
    Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    // Tested before the body type, so a target moves even a static body. Depth is kept, and
    // velocity and gravity are left out of this step.
    if (m_target) {
        transform.SetPosition({m_target->x, m_target->y, position.z});
        m_target.reset();
        return;
    }
    if (m_bodyType == RigidbodyType2D::Static) return;
    // Velocity changes before position, so the new speed already counts: from rest at scale 1,
    // 0.02 s gives y velocity -0.1962 and a move of -0.003924.
    if (m_bodyType == RigidbodyType2D::Dynamic) m_velocity += gravity * (m_gravityScale * seconds);
    transform.SetPosition(position + Vector3(m_velocity * seconds));
}

void Rigidbody2D::OnHierarchyActivated() {
    if (m_joined) return;
    m_joined = true;
    TheWorld().bodies.push_back(this);
}

void Rigidbody2D::OnHierarchyDeactivated() {
    Leave();
}
void Rigidbody2D::OnTeardown() {
    Leave();
}

void Rigidbody2D::Leave() {
    if (!m_joined) return;
    m_joined = false;
    // Current is asked for only once a context is known to exist, since a body may outlive it.
    if (World2D* world = Context::HasCurrent() ? Context::Current().FindState<World2D>() : nullptr)
        std::erase(world->bodies, this);
}

Vector2 Physics2D::Gravity() {
    return TheWorld().gravity;
}
void Physics2D::SetGravity(Vector2 gravity) {
    TheWorld().gravity = gravity;
}

} // namespace Fernix::Platform
