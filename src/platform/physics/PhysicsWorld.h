#pragma once
// The context's physics world (engine internal; Bullet stays inside PhysicsWorld.cpp). Colliders
// and rigid bodies join while active; before each step and each query the world brings Bullet's
// copy up to date with the scene, and after each step it writes the bodies back.

#include "platform/math/Vector3.h"
#include "platform/physics/Ray.h"
#include "platform/physics/RaycastHit.h"

#include <memory>
#include <optional>
#include <vector>

namespace Fernix::Platform {

class Collider;
class Rigidbody;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current context's world, made (and hooked to the fixed step) on first use.
    static PhysicsWorld& Current();
    // The world if one exists already; none without a context.
    static PhysicsWorld* Existing();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);

    void Step(float seconds);
    // The nearest hit on each collider, nearest first; ties in the order the colliders joined.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask);
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask);

    Vector3 Gravity() const { return m_gravity; }
    void SetGravity(Vector3 gravity) { m_gravity = gravity; }
    bool AutoSimulation() const { return m_autoSimulation; }
    void SetAutoSimulation(bool on) { m_autoSimulation = on; }

private:
    std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, int layerMask, bool nearestOnly);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
    Vector3 m_gravity{0.0f, -9.81f, 0.0f};
    bool m_autoSimulation = true;
    int m_hook = 0;
};

} // namespace Fernix::Platform
