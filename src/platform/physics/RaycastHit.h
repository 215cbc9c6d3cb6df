#pragma once
// Where a ray met a collider.

#include "platform/math/Vector3.h"

namespace Fernix::Platform {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    // The surface normal at the point, facing the ray's origin.
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    // The triangle of a mesh collider, -1 for other shapes.
    int triangleIndex = -1;

    Transform* GetTransform() const;
    Rigidbody* GetRigidbody() const;
};

} // namespace Fernix::Platform
