#pragma once
// Draws the UI canvases over the scene: the draw list's commands back to front, each with what
// it samples (a sprite's texture, a render texture, a glyph atlas, or plain white), tinted by
// its material's colour, and clipped to the rectangle its masks leave.

#include "desktop/render/FlatBatch.h"

namespace Fernix::Platform {
struct UiDrawCommand;
}

namespace Fernix::Desktop {

class TextureCache;

class UiRenderer {
public:
    UiRenderer(FlatBatch& batch, TextureCache& textures) : m_batch(batch), m_textures(textures) {}

    // Over the bound target, which shows a screen of `screenWidth` × `screenHeight` pixels.
    void Render(int screenWidth, int screenHeight);

private:
    const Texture* TextureOf(const Platform::UiDrawCommand& command);

    FlatBatch& m_batch;
    TextureCache& m_textures;
};

} // namespace Fernix::Desktop
