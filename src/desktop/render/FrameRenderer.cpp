#include "desktop/render/FrameRenderer.h"

#include "platform/input/Screen.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace Fernix::Desktop {

namespace {

using Platform::Camera;

// A camera's pixel rectangle on a target `scale` times the size the model thinks it is.
Viewport Scaled(const Platform::Rect& pixels, float scale) {
    const auto at = [scale](float value) { return static_cast<int>(std::lround(value * scale)); };
    return {at(pixels.x), at(pixels.y), at(pixels.XMax()) - at(pixels.x), at(pixels.YMax()) - at(pixels.y)};
}

} // namespace

FrameRenderer::FrameRenderer() : m_scene(m_batch, m_textures), m_ui(m_batch, m_textures) {}
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::EnsureFrameSize(PixelSize size) {
    if (!m_frame || m_frame->Size() != size) m_frame = std::make_unique<RenderTarget>(size);
}

void FrameRenderer::RenderCameras() {
    const std::vector<Camera*> cameras = Camera::AllCameras();
    for (const Camera* camera : cameras)
        if (Platform::RenderTexture* texture = camera->TargetTexture()) {
            RenderTarget& target = m_textures.TargetOf(*texture);
            target.Bind();
            m_scene.Render(*camera, Scaled(camera->PixelRect(), 1.0f));
        }
    m_frame->Bind();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const float scale =
        static_cast<float>(m_frame->Size().width) / static_cast<float>(Camera::DisplayWidth());
    for (const Camera* camera : cameras)
        if (!camera->TargetTexture()) m_scene.Render(*camera, Scaled(camera->PixelRect(), scale));
}

void FrameRenderer::Render(const Letterbox& letterbox) {
    const Viewport& picture = letterbox.Picture();
    EnsureFrameSize({picture.width, picture.height});
    RenderCameras();
    m_ui.Render(Platform::Screen::Width(), Platform::Screen::Height());
    m_scene.EndFrame();
    m_textures.EndFrame();
}

void FrameRenderer::Present(const Letterbox& letterbox) const {
    const Viewport& picture = letterbox.Picture();
    RenderTarget::BindWindow({0, 0, letterbox.Drawable().width, letterbox.Drawable().height});
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    m_frame->BlitTo(picture);
}

} // namespace Fernix::Desktop
