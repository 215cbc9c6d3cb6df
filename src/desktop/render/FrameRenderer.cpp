#include "desktop/render/FrameRenderer.h"

#include "platform/input/Screen.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace Fernix::Desktop {

namespace {

using Platform::Camera;

// The game's sprites are all on the GPU within the first frames, long before a trick's arrows show.
constexpr std::size_t kPicturesUploadedAFrame = 2;

// A camera's pixel rectangle on a target `scale` times the size the model thinks it is, whose
// corner is at `origin`.
Viewport Placed(const Platform::Rect& pixels, float scale, Viewport origin = {}) {
    const auto at = [scale](float value) { return static_cast<int>(std::lround(value * scale)); };
    return {origin.x + at(pixels.x), origin.y + at(pixels.y), at(pixels.XMax()) - at(pixels.x),
            at(pixels.YMax()) - at(pixels.y)};
}

} // namespace

FrameRenderer::FrameRenderer() : m_scene(m_batch, m_textures), m_ui(m_batch, m_textures) {}

void FrameRenderer::RenderIntoTextures(const std::vector<Camera*>& cameras) {
    for (const Camera* camera : cameras)
        if (Platform::RenderTexture* texture = camera->TargetTexture()) {
            m_textures.TargetOf(*texture).Bind();
            m_scene.Render(*camera, Placed(camera->PixelRect(), 1.0f));
        }
}

void FrameRenderer::RenderDisplay(const std::vector<Camera*>& cameras, const Viewport& picture) {
    const float scale = static_cast<float>(picture.width) / static_cast<float>(Camera::DisplayWidth());
    for (const Camera* camera : cameras)
        if (!camera->TargetTexture()) m_scene.Render(*camera, Placed(camera->PixelRect(), scale, picture));
    glViewport(picture.x, picture.y, picture.width, picture.height);
    m_ui.Render(Platform::Screen::Width(), Platform::Screen::Height());
}

void FrameRenderer::Render(const Letterbox& letterbox) {
    // Before anything is drawn: a new texture made mid-frame would wait for the drawing so far.
    m_textures.UploadNewPictures(kPicturesUploadedAFrame);
    const std::vector<Camera*> cameras = Camera::AllCameras();
    RenderIntoTextures(cameras);
    RenderTarget::BindWindow({0, 0, letterbox.Drawable().width, letterbox.Drawable().height});
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    RenderDisplay(cameras, letterbox.Picture());
    m_scene.EndFrame();
    m_textures.EndFrame();
}

} // namespace Fernix::Desktop
