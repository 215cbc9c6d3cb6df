#pragma once
// An off-screen picture to draw into: a colour texture with depth and stencil. The game frame is
// one (so a screenshot reads exactly the game picture), and so is every camera's render texture.

#include "desktop/gl/Texture.h"

#include <cstdint>
#include <vector>

namespace Fernix::Desktop {

class RenderTarget {
public:
    explicit RenderTarget(PixelSize size);

    // Draws go here, over the whole target, until another target is bound.
    void Bind() const;
    static void BindWindow(const Viewport& viewport);
    // To transparent black, leaving whatever is bound bound.
    void Clear() const;

    const Texture& Colour() const { return m_colour; }
    PixelSize Size() const { return m_colour.Size(); }

    // Copies the picture into the window's framebuffer at `viewport`.
    void BlitTo(const Viewport& viewport) const;

    // RGBA rows, top row first (the order image files use).
    std::vector<std::uint8_t> ReadPixels() const;

private:
    Texture m_colour;
    GlRenderbuffer m_depthStencil;
    GlFramebuffer m_framebuffer;
};

} // namespace Fernix::Desktop
