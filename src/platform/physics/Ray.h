#pragma once
// A half-line: an origin and a unit direction.

#include "platform/math/Vector3.h"

namespace Fernix::Platform {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;

    constexpr Ray() = default;
    // The direction is normalised.
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Fernix::Platform
