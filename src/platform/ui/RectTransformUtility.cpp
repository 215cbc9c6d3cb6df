#include "platform/ui/RectTransformUtility.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Fernix::Platform {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    rect.ForceUpdateRectTransforms();
    const Vector3 normal = rect.Forward();
    const Vector3 direction = Vector3::forward;
    const float facing = Vector3::Dot(direction, normal);
    if (std::fabs(facing) < 1e-6f) return false;
    const Vector3 origin{screenPoint.x, screenPoint.y, 0.0f};
    const float distance = Vector3::Dot(rect.Position() - origin, normal) / facing;
    const Vector3 local = rect.InverseTransformPoint(origin + direction * distance);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    const Rect r = rect.GetRect();
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x), xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y), yMax = std::max(yMax, c.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

} // namespace Fernix::Platform
