#pragma once
// An off-screen picture to draw into: a colour texture with depth and stencil, for every render
// texture a camera draws into.

#include "desktop/gl/Texture.h"

namespace Fernix::Desktop {

class RenderTarget {
public:
    explicit RenderTarget(PixelSize size);

    // Draws go here, over the whole target, until another target is bound.
    void Bind() const;
    // The window's own framebuffer, drawn into at `viewport`.
    static void BindWindow(const Viewport& viewport);
    // To transparent black, leaving whatever is bound bound.
    void Clear() const;

    const Texture& Colour() const { return m_colour; }
    PixelSize Size() const { return m_colour.Size(); }

private:
    Texture m_colour;
    GlRenderbuffer m_depthStencil;
    GlFramebuffer m_framebuffer;
};

} // namespace Fernix::Desktop
