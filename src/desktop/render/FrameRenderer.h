#pragma once
// Draws one frame of the game into the game picture, then shows it letterboxed in the window:
// first every camera that draws into a render texture, then the cameras of the display in depth
// order, then the UI canvases on top.

#include "desktop/gl/RenderTarget.h"
#include "desktop/render/FlatBatch.h"
#include "desktop/render/SceneRenderer.h"
#include "desktop/render/TextureCache.h"
#include "desktop/render/UiRenderer.h"

#include <memory>

namespace Fernix::Desktop {

class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    // The scene and UI as they are now, into a picture of the letterbox's size.
    void Render(const Letterbox& letterbox);
    // The picture centred in the window with black bars.
    void Present(const Letterbox& letterbox) const;

    const RenderTarget& Frame() const { return *m_frame; }

private:
    void EnsureFrameSize(PixelSize size);
    void RenderCameras();

    std::unique_ptr<RenderTarget> m_frame;
    FlatBatch m_batch;
    TextureCache m_textures;
    SceneRenderer m_scene;
    UiRenderer m_ui;
};

} // namespace Fernix::Desktop
