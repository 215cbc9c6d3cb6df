#pragma once
// An axis-aligned box: a centre and half its size along each axis.

#include "platform/math/Vector3.h"

#include <span>

namespace Fernix::Platform {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);
    bool Contains(Vector3 point) const;

    // The smallest box around the points; an empty span gives a zero box at the origin.
    static Bounds Around(std::span<const Vector3> points);
};

} // namespace Fernix::Platform
