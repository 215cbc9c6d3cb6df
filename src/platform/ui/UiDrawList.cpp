/*
 * Turns the graphics, taken in draw order, into commands for the renderer. Each visible graphic
 * fills mesh parts in its own local space; the vertices are moved to screen pixels here, and every
 * part becomes one command that carries the graphic's clip and order.
 */
#include "platform/ui/UiDrawList.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

namespace Fernix::Platform {

namespace {

// A mask may hide its own graphic and still clip with it.
bool Hidden(const Graphic& graphic) {
    const Mask* mask = FirstComponent<Mask>(*graphic.GetGameObject());
    return mask && mask->MaskEnabled() && !mask->ShowMaskGraphic() && mask->MaskGraphic() == &graphic;
}

} // namespace

std::vector<UiDrawCommand> UiDrawList::Build() {
    std::vector<UiDrawCommand> commands;
    for (const DrawnGraphic& drawn : GraphicsInDrawOrder()) {
        const Graphic& graphic = *drawn.graphic;
        const RectTransform* rect = graphic.GetRectTransform();
        if (!rect || Hidden(graphic)) continue;
        const std::optional<Rect> clip = Clipping::ClipRectOf(*graphic.GetGameObject());
        // No clip means unclipped, while an empty clip leaves nothing to see, so the mesh is not
        // even built.
        if (clip && (clip->width <= 0.0f || clip->height <= 0.0f)) continue;
        std::vector<UiMeshPart> parts;
        graphic.PopulateMesh(parts);
        const Matrix4x4& toScreen = drawn.localToWorld;
        for (UiMeshPart& part : parts) {
            for (UiVertex& vertex : part.mesh.vertices) {
                const Vector3 p = toScreen.MultiplyPoint3x4({vertex.position.x, vertex.position.y, 0.0f});
                vertex.position = {p.x, p.y};
            }
            // The parts are local to this pass, so the mesh can be moved out instead of copied.
            commands.push_back({&graphic, graphic.MaterialForRendering(), part.texture, part.glyphs,
                                std::move(part.mesh), clip, drawn.sortingOrder, drawn.depth});
        }
    }
    return commands;
}

} // namespace Fernix::Platform
