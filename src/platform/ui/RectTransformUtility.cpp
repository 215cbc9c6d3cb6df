/*
 * Converts between screen points and rectangles, taking world x and y as screen coordinates.
 * Points go to local space along a ray parallel to world z; rectangles go to the screen as the
 * bounds of their world corners. Rectangle queries bring the positions of the rectangle and its
 * ancestors up to date before reading them.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Fernix::Platform {

// The ray into the screen at the point, met with the rectangle's plane (z = 0 locally).
bool RectTransformUtility::ScreenPointToLocalPoint(const Matrix4x4& localToWorld, Vector2 screenPoint,
                                                   Vector2& localPoint) {
    const Matrix4x4 toLocal = localToWorld.Inverse();
    const Vector3 origin = toLocal.MultiplyPoint3x4({screenPoint.x, screenPoint.y, 0.0f});
    const Vector3 direction = toLocal.MultiplyVector(Vector3::forward);
    // The rectangle is seen edge-on, so the ray never meets its plane; localPoint is left
    // untouched.
    if (std::fabs(direction.z) < 1e-6f) return false;
    // May be negative, so a plane behind the starting point is met too: a local origin at z = 5
    // with direction z = 1 gives -5.
    const float distance = -origin.z / direction.z;
    localPoint = {origin.x + direction.x * distance, origin.y + direction.y * distance};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    rect.ForceUpdateRectTransforms();
    return ScreenPointToLocalPoint(rect.LocalToWorldMatrix(), screenPoint, localPoint);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    const Rect r = rect.GetRect();
    // Edges count as inside, so a point on a border shared by two rectangles is in both.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    // All four corners are needed because of rotation: a square of 100 turned by 45 degrees has
    // bounds about 141 wide.
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x), xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y), yMax = std::max(yMax, c.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

} // namespace Fernix::Platform
