#pragma once
// A 2D texture on the GPU: RGBA colour, or a single coverage channel (glyph atlases) that reads
// as white with that alpha, so both draw through the same shaders. Its pixels are given once:
// new pixels make a new texture, which does not wait for drawing that still reads the old one.

#include "desktop/gl/GlHandle.h"
#include "desktop/window/Letterbox.h"

#include <cstdint>
#include <span>

namespace Fernix::Desktop {

enum class TextureFormat { Rgba8, Alpha8 };
// Mipmapped textures stay smooth drawn much smaller than they are (icons, sprites).
enum class TextureSampling { Linear, Mipmapped };

class Texture {
public:
    // Rows bottom first, as OpenGL reads them. `pixels` holds width * height texels of the format
    // (std::invalid_argument otherwise); empty leaves the texture uninitialised (render targets).
    Texture(PixelSize size, TextureFormat format, std::span<const std::uint8_t> pixels,
            TextureSampling sampling = TextureSampling::Linear);

    void Bind(int unit) const;
    GLuint Name() const { return m_texture.Get(); }
    PixelSize Size() const { return m_size; }

private:
    void Upload(std::span<const std::uint8_t> pixels);

    GlTexture m_texture;
    PixelSize m_size;
    TextureFormat m_format;
    TextureSampling m_sampling;
};

} // namespace Fernix::Desktop
