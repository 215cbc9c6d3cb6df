/*
 * Converts between corner points and the stored centre and half size.
 */
#include "platform/render/Bounds.h"

namespace Fernix::Platform {

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    // Corners (0, 0, 0) and (4, 2, 2) give extents and centre of (2, 1, 1).
    extents = (max - min) * 0.5f;
    center = min + extents;
}

// Points on the faces count as inside.
bool Bounds::Contains(Vector3 point) const {
    const Vector3 min = Min(), max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

Bounds Bounds::Around(std::span<const Vector3> points) {
    Bounds bounds;
    if (points.empty()) return bounds;
    // Starting from a real point keeps the origin out of the box unless the points reach it.
    Vector3 min = points.front(), max = points.front();
    for (Vector3 point : points) {
        min = Vector3::Min(min, point);
        max = Vector3::Max(max, point);
    }
    bounds.SetMinMax(min, max);
    return bounds;
}

} // namespace Fernix::Platform
