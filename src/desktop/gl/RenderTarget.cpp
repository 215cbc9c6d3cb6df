#include "desktop/gl/RenderTarget.h"

#include "desktop/window/DesktopError.h"

#include <algorithm>
#include <fmt/format.h>

namespace Fernix::Desktop {

namespace {

GlRenderbuffer NewDepthStencil(PixelSize size) {
    GlRenderbuffer buffer = MakeGlRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.width, size.height);
    return buffer;
}

} // namespace

RenderTarget::RenderTarget(PixelSize size)
    : m_colour(size, TextureFormat::Rgba8, {}), m_depthStencil(NewDepthStencil(size)),
      m_framebuffer(MakeGlFramebuffer()) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colour.Name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              m_depthStencil.Get());
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw DesktopError(fmt::format("render target of {}x{} is incomplete (status 0x{:x})", size.width,
                                       size.height, status));
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Get());
    glViewport(0, 0, Size().width, Size().height);
}

void RenderTarget::Clear() const {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer.Get());
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(bound));
}

void RenderTarget::BindWindow(const Viewport& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

void RenderTarget::BlitTo(const Viewport& viewport) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, Size().width, Size().height, viewport.x, viewport.y, viewport.x + viewport.width,
                      viewport.y + viewport.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
    const PixelSize size = Size();
    const std::size_t rowBytes = static_cast<std::size_t>(size.width) * 4;
    std::vector<std::uint8_t> bottomFirst(rowBytes * static_cast<std::size_t>(size.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.Get());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glFinish(); // without it Mesa's llvmpipe now and then hands back the frame before
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    std::vector<std::uint8_t> topFirst(bottomFirst.size());
    for (int row = 0; row < size.height; ++row)
        std::copy_n(bottomFirst.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                    topFirst.begin() + static_cast<std::ptrdiff_t>((size.height - 1 - row) * rowBytes));
    return topFirst;
}

} // namespace Fernix::Desktop
