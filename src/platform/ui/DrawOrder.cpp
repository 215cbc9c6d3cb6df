/*
 * Lists the graphics to draw by walking the object tree below each live canvas that sorts by
 * itself. Collect hands the world matrix down the recursion and shares one depth counter per
 * canvas. Nothing is kept between calls.
 */
#include "platform/ui/DrawOrder.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Fernix::Platform {

namespace {

// World matrices are built on the way down rather than from each object up.
void Collect(const GameObject& object, const Matrix4x4& parentToWorld, Canvas& canvas,
             std::vector<DrawnGraphic>& out, int& depth) {
    const Transform& transform = object.GetTransform();
    const Matrix4x4 toWorld =
        parentToWorld *
        Matrix4x4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
    // Depth counts graphics, not nesting: a parent and two children with one live graphic each get
    // 0, 1 and 2.
    for (const auto& component : object.Components())
        if (Graphic* graphic = ComponentAs<Graphic>(component.get()); graphic && IsLive(graphic))
            out.push_back({graphic, &canvas, canvas.SortingOrder(), depth++, toWorld});
    for (Transform* child : transform.Children()) {
        const GameObject& childObject = *child->GetGameObject();
        if (!childObject.ActiveInHierarchy()) continue;
        const Canvas* nested = FirstComponent<Canvas>(childObject);
        // Such a canvas has its own entry in the sorted list, so descending here would list its
        // graphics twice.
        if (nested && IsLive(nested) && nested->SortingCanvas() == nested) continue; // drawn on its own
        Collect(childObject, toWorld, canvas, out, depth);
    }
}

} // namespace

std::vector<DrawnGraphic> GraphicsInDrawOrder() {
    std::vector<Canvas*> sorting;
    for (Canvas* canvas : CanvasUpdateRegistry::Canvases())
        if (IsLive(canvas) && canvas->SortingCanvas() == canvas) sorting.push_back(canvas);
    // Stable, so canvases of equal order stay in the order they were enabled.
    std::stable_sort(sorting.begin(), sorting.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    std::vector<DrawnGraphic> graphics;
    for (Canvas* canvas : sorting) {
        const Transform& transform = canvas->GetTransform();
        // Must precede Collect, which reads the local positions this brings up to date.
        if (const auto* rect = ComponentAs<RectTransform>(&transform)) rect->UpdateHierarchy();
        // Collect applies the canvas's own local transform, so the walk starts from the parent's
        // matrix.
        const Transform* parent = transform.Parent();
        int depth = 0;
        Collect(*canvas->GetGameObject(), parent ? parent->LocalToWorldMatrix() : Matrix4x4::identity,
                *canvas, graphics, depth);
    }
    return graphics;
}

} // namespace Fernix::Platform
