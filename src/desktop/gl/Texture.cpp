/*
 * Allocates a texture's storage for its size and format, sets how it is sampled, and fills it when
 * pixels are given. The three format helpers have to agree with each other, since they describe
 * the same texel to the size check and to OpenGL. Construction and Upload leave the texture bound
 * on whichever unit is active.
 */
#include "desktop/gl/Texture.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Fernix::Desktop {

namespace {

std::size_t BytesPerTexel(TextureFormat format) {
    return format == TextureFormat::Rgba8 ? 4 : 1;
}
GLenum PixelFormat(TextureFormat format) {
    return format == TextureFormat::Rgba8 ? GL_RGBA : GL_RED;
}
GLint InternalFormat(TextureFormat format) {
    return format == TextureFormat::Rgba8 ? GL_RGBA8 : GL_R8;
}

} // namespace

Texture::Texture(PixelSize size, TextureFormat format, std::span<const std::uint8_t> pixels,
                 TextureSampling sampling)
    : m_texture(MakeGlTexture()), m_size(size), m_format(format), m_sampling(sampling) {
    if (size.width <= 0 || size.height <= 0)
        throw std::invalid_argument(
            fmt::format("texture size must be positive, got {}x{}", size.width, size.height));
    glBindTexture(GL_TEXTURE_2D, m_texture.Get());
    const bool mipmapped = sampling == TextureSampling::Mipmapped;
    // The minifying filter has to be set: OpenGL's default expects mipmaps, and a texture with
    // only level 0 would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == TextureFormat::Alpha8) {
        // Shaders read (1, 1, 1, coverage): the one stored channel, red, moves to alpha.
        const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, InternalFormat(format), size.width, size.height, 0, PixelFormat(format),
                 GL_UNSIGNED_BYTE, nullptr);
    if (!pixels.empty()) Upload(pixels);
}

void Texture::Upload(std::span<const std::uint8_t> pixels) {
    const std::size_t expected =
        static_cast<std::size_t>(m_size.width) * m_size.height * BytesPerTexel(m_format);
    // Checked before OpenGL reads from the pointer, which carries no length. A 10x4 Rgba8 texture
    // needs 10 * 4 * 4 = 160 bytes.
    if (pixels.size() != expected)
        throw std::invalid_argument(fmt::format("texture of {}x{} needs {} bytes, got {}", m_size.width,
                                                m_size.height, expected, pixels.size()));
    glBindTexture(GL_TEXTURE_2D, m_texture.Get());
    // Rows are tightly packed. With the default alignment of 4, a 3-texel Alpha8 row would be read
    // as 4 bytes and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_size.width, m_size.height, PixelFormat(m_format),
                    GL_UNSIGNED_BYTE, pixels.data());
    if (m_sampling == TextureSampling::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, m_texture.Get());
}

} // namespace Fernix::Desktop
