#pragma once
// The engine's class-wide physics queries and settings over the context's physics world.
// The world steps once per fixed step (Time::FixedDeltaTime) after the behaviours' FixedUpdate.

#include "platform/physics/Ray.h"
#include "platform/physics/RaycastHit.h"

#include <limits>
#include <vector>

namespace Fernix::Platform {

class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray within maxDistance, among colliders whose object's layer is in
    // layerMask. A miss leaves hit untouched.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    // The nearest hit on each collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);

    // Off: the fixed step no longer moves bodies, and Simulate does it instead.
    static bool AutoSimulation();
    static void SetAutoSimulation(bool on);
    // Steps the world by `seconds` (above zero).
    static void Simulate(float seconds);
};

} // namespace Fernix::Platform
