#pragma once
// Screen points against rectangles. Screen space is that of the overlay canvases: pixels,
// origin bottom-left, looking down +z.

#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace Fernix::Platform {

class RectTransform;

class RectTransformUtility {
public:
    // Where the screen point meets the rectangle's plane, in its local space; false when the
    // plane is edge-on to the screen.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    // The same for a rectangle placed by a known local-to-world matrix.
    static bool ScreenPointToLocalPoint(const Matrix4x4& localToWorld, Vector2 screenPoint,
                                        Vector2& localPoint);
    // The screen-aligned bounds of the rectangle's world corners.
    static Rect ScreenRect(const RectTransform& rect);
};

} // namespace Fernix::Platform
