#include "platform/ui/DrawOrder.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

namespace Fernix::Platform {

namespace {

void Collect(const GameObject& object, Canvas& canvas, std::vector<DrawnGraphic>& out, int& depth) {
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (IsLive(graphic)) out.push_back({graphic, &canvas, canvas.SortingOrder(), depth++});
    for (Transform* child : object.GetTransform().Children()) {
        const GameObject& childObject = *child->GetGameObject();
        if (!childObject.ActiveInHierarchy()) continue;
        const Canvas* nested = childObject.GetComponent<Canvas>();
        if (nested && IsLive(nested) && nested->SortingCanvas() == nested) continue; // drawn on its own
        Collect(childObject, canvas, out, depth);
    }
}

} // namespace

std::vector<DrawnGraphic> GraphicsInDrawOrder() {
    std::vector<Canvas*> sorting;
    for (Canvas* canvas : CanvasUpdateRegistry::Canvases())
        if (IsLive(canvas) && canvas->SortingCanvas() == canvas) sorting.push_back(canvas);
    std::stable_sort(sorting.begin(), sorting.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    std::vector<DrawnGraphic> graphics;
    for (Canvas* canvas : sorting) {
        int depth = 0;
        Collect(*canvas->GetGameObject(), *canvas, graphics, depth);
    }
    return graphics;
}

} // namespace Fernix::Platform
