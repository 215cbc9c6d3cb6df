/*
 * Finds the UI graphics under a screen point. RaycastAll takes the graphics in drawing order,
 * keeps those that pass Hits and sorts them so that the front one comes first. It keeps no state
 * between calls.
 */
#include "platform/ui/UiRaycaster.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>

namespace Fernix::Platform {

namespace {

bool Inside(const DrawnGraphic& drawn, Vector2 point) {
    const RectTransform* rect = drawn.graphic->GetRectTransform();
    Vector2 local;
    // A graphic without a rectangle, or whose plane the point cannot be mapped onto, is not hit.
    // Points exactly on an edge count as inside.
    if (!rect || !RectTransformUtility::ScreenPointToLocalPoint(drawn.localToWorld, point, local))
        return false;
    const Rect r = rect->GetRect();
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

bool Hits(const DrawnGraphic& drawn, Vector2 point) {
    const Graphic& graphic = *drawn.graphic;
    const GameObject& object = *graphic.GetGameObject();
    // The tests stop at the first failure, so the mask check runs just for graphics that pass the
    // rest.
    return graphic.RaycastTarget() && Inside(drawn, point) && graphic.IsRaycastLocationValid(point) &&
           CanvasGroup::BlocksRaycastsAt(object) && Clipping::PassesMasks(object, point);
}

} // namespace

std::vector<RaycastResult> UiRaycaster::RaycastAll(Vector2 screenPosition) {
    std::vector<RaycastResult> results;
    for (const DrawnGraphic& drawn : GraphicsInDrawOrder()) {
        if (!Hits(drawn, screenPosition)) continue;
        GameObject* object = drawn.graphic->GetGameObject();
        results.push_back(
            {object, drawn.graphic, drawn.depth, drawn.sortingOrder, object->Layer(), screenPosition});
    }
    // Sorting order outranks depth: (order 0, depth 5), (1, 2), (0, 7) become (1, 2), (0, 7), (0,
    // 5). Full ties keep their drawing order.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.depth > b.depth;
    });
    return results;
}

} // namespace Fernix::Platform
