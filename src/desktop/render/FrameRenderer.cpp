#include "desktop/render/FrameRenderer.h"

namespace Fernix::Desktop {

FrameRenderer::FrameRenderer() = default;
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::EnsureFrameSize(PixelSize size) {
    if (!m_frame || m_frame->Size() != size) m_frame = std::make_unique<RenderTarget>(size);
}

void FrameRenderer::Render(const Letterbox& letterbox) {
    const Viewport& picture = letterbox.Picture();
    EnsureFrameSize({picture.width, picture.height});
    m_frame->Bind();
    glClearColor(0.18f, 0.2f, 0.26f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void FrameRenderer::Present(const Letterbox& letterbox) const {
    const Viewport& picture = letterbox.Picture();
    RenderTarget::BindWindow({0, 0, letterbox.Drawable().width, letterbox.Drawable().height});
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    m_frame->BlitTo(picture);
}

} // namespace Fernix::Desktop
