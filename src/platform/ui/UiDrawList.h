#pragma once
// What the renderer draws of the UI, back to front: one command per batch of each graphic,
// with vertices in screen pixels (origin bottom-left), what it samples, and the rectangle its
// masks leave visible (the renderer scissors to it).

#include "platform/ui/UiMesh.h"

#include <optional>
#include <vector>

namespace Fernix::Platform {

class Graphic;
class Material;

struct UiDrawCommand {
    const Graphic* graphic = nullptr;
    const Material* material = nullptr; // none: the renderer's UI default
    const Texture* texture = nullptr;
    const GlyphAtlas* glyphs = nullptr;
    UiMesh mesh;
    std::optional<Rect> clipRect;
    int sortingOrder = 0;
    int depth = 0;
};

class UiDrawList {
public:
    static std::vector<UiDrawCommand> Build();
};

} // namespace Fernix::Platform
