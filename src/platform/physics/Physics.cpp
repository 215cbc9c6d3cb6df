/*
 * Forwards class-wide physics calls to the current context's world. Ray casts look it up with
 * Existing and report a miss if there is none, while the settings and Simulate go through Current
 * and so need a context.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace Fernix::Platform {

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Existing();
    const std::optional<RaycastHit> nearest =
        world ? world->Raycast(ray, maxDistance, layerMask) : std::nullopt;
    // Returns before the assignment, so the caller's hit keeps its old value on a miss.
    if (!nearest) return false;
    hit = *nearest;
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    RaycastHit ignored;
    // Runs the full query and drops the details, so both forms agree on what counts as a hit.
    return Raycast(origin, direction, ignored, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Existing();
    return world ? world->RaycastAll(ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

Vector3 Physics::Gravity() {
    return PhysicsWorld::Current().Gravity();
}
void Physics::SetGravity(Vector3 gravity) {
    PhysicsWorld::Current().SetGravity(gravity);
}
bool Physics::AutoSimulation() {
    return PhysicsWorld::Current().AutoSimulation();
}
void Physics::SetAutoSimulation(bool on) {
    PhysicsWorld::Current().SetAutoSimulation(on);
}
void Physics::Simulate(float seconds) {
    PhysicsWorld::Current().Step(seconds);
}

} // namespace Fernix::Platform
