/*
 * Builds a framebuffer from a colour texture and a depth-stencil buffer of the same size, and
 * switches drawing between it and the window. Bind and BindWindow change the current target and
 * viewport, while Clear restores the draw binding it found. The constructor leaves the window's
 * framebuffer bound.
 */
#include "desktop/gl/RenderTarget.h"

#include "desktop/window/DesktopError.h"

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

// The attachments are members declared before the framebuffer, so they exist when it is assembled
// and outlive it on destruction.
RenderTarget::RenderTarget(PixelSize size)
    : m_colour(size, TextureFormat::Rgba8, {}), m_depthStencil(NewDepthStencil(size)),
      m_framebuffer(MakeGlFramebuffer()) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colour.Name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              m_depthStencil.Get());
    // The status must be read while the target is still bound. Unbinding before the throw keeps a
    // failed target from staying current, and the members free their GL objects.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw DesktopError(fmt::format("render target of {}x{} is incomplete (status 0x{:x})", size.width,
                                       size.height, status));
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Get());
    // The viewport is not part of framebuffer state, so each change of target must set it too.
    glViewport(0, 0, Size().width, Size().height);
}

void RenderTarget::Clear() const {
    GLint bound = 0;
    // Remembered so that a clear in the middle of drawing does not redirect later draws.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer.Get());
    glClearColor(0, 0, 0, 0);
    // glClear ignores the viewport, but an enabled scissor test or a write mask would still limit
    // it.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(bound));
}

void RenderTarget::BindWindow(const Viewport& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

} // namespace Fernix::Desktop
