#pragma once
// Draws one frame of the game straight into the window, letterboxed: first every camera that
// draws into a render texture, then the cameras of the display in depth order into the game
// picture, then the UI canvases on top. Drawing into the window itself, not a picture copied
// there, saves a full-screen pass a frame on a software renderer. Every picture the model holds
// goes to the GPU before the frame that first shows it.

#include "desktop/render/FlatBatch.h"
#include "desktop/render/SceneRenderer.h"
#include "desktop/render/TextureCache.h"
#include "desktop/render/UiRenderer.h"

namespace Fernix::Desktop {

class FrameRenderer {
public:
    FrameRenderer();

    // The scene and UI as they are now, into the letterbox's picture, with black bars round it.
    void Render(const Letterbox& letterbox);

private:
    void RenderIntoTextures(const std::vector<Platform::Camera*>& cameras);
    void RenderDisplay(const std::vector<Platform::Camera*>& cameras, const Viewport& picture);

    FlatBatch m_batch;
    TextureCache m_textures;
    SceneRenderer m_scene;
    UiRenderer m_ui;
};

} // namespace Fernix::Desktop
