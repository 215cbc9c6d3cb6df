/*
 * Tests points and rectangles against each other and converts between rectangle and normalized
 * coordinates. Both axes are handled independently, and negative sizes are resolved per axis.
 */
#include "platform/math/Rect.h"

#include "platform/math/Mathf.h"

namespace Fernix::Platform {

namespace {

bool InsideAxis(float value, float start, float size, bool allowInverse) {
    // A negative size swaps which edge is inclusive: start 10 with size -4 accepts values above 6
    // up to and including 10.
    if (allowInverse && size < 0.0f) return value <= start && value > start + size;
    return value >= start && value < start + size;
}

Rect WithPositiveSize(Rect rect) {
    // The origin must move before the sign flips: x 10, width -4 becomes x 6, width 4.
    if (rect.width < 0.0f) rect.x += rect.width, rect.width = -rect.width;
    if (rect.height < 0.0f) rect.y += rect.height, rect.height = -rect.height;
    return rect;
}

} // namespace

bool Rect::Contains(Vector2 point) const {
    return Contains(Vector3(point), false);
}

bool Rect::Contains(Vector3 point, bool allowInverse) const {
    return InsideAxis(point.x, x, width, allowInverse) && InsideAxis(point.y, y, height, allowInverse);
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    const Rect a = allowInverse ? WithPositiveSize(*this) : *this;
    const Rect b = allowInverse ? WithPositiveSize(other) : other;
    // Strict comparisons mean that rectangles which only share an edge do not overlap.
    return b.XMax() > a.XMin() && b.XMin() < a.XMax() && b.YMax() > a.YMin() && b.YMin() < a.YMax();
}

Vector2 Rect::PointToNormalized(const Rect& rect, Vector2 point) {
    return {Mathf::InverseLerp(rect.x, rect.XMax(), point.x),
            Mathf::InverseLerp(rect.y, rect.YMax(), point.y)};
}

Vector2 Rect::NormalizedToPoint(const Rect& rect, Vector2 normalized) {
    return {Mathf::Lerp(rect.x, rect.XMax(), normalized.x), Mathf::Lerp(rect.y, rect.YMax(), normalized.y)};
}

} // namespace Fernix::Platform
