/*
 * Holds RGBA8 pixels in memory and moves them between PNG files and a bottom-up row order. A
 * texture is either created blank, decoded at once by LoadPng, or given just a file name by
 * content and decoded at its first use. For the last case the accessors go through EnsureLoaded,
 * which fills the mutable size and pixels from const methods. Edits raise m_version, while loading
 * does not.
 */
#include "platform/ui/Texture.h"

#include "platform/content/Resources.h"
#include "platform/log/Log.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

namespace Fernix::Platform {

namespace {

constexpr int kChannels = 4;

// Swaps rows from the outside in, so with 5 rows 0 trades with 4 and 1 with 3, and row 2 stays.
// Running it twice restores the order, which is why reading and writing can share it.
void FlipRows(std::vector<std::uint8_t>& pixels, int width, int height) {
    const std::size_t stride = static_cast<std::size_t>(width) * kChannels;
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(top * stride),
                         pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * stride),
                         pixels.begin() + static_cast<std::ptrdiff_t>(bottom * stride));
}

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

Decoded DecodePng(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // Asks stb for four channels whatever the file has, so the buffer is width * height * 4 bytes.
    // The unique_ptr frees it even if the copy below throws.
    std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(file.c_str(), &width, &height, &channels, kChannels),
                                                   stbi_image_free);
    if (!data) {
        const char* reason = stbi_failure_reason();
        throw TextureError("Cannot decode the image '" + file.string() + "': " + (reason ? reason : "unknown error"));
    }
    Decoded decoded{width, height, {}};
    decoded.pixels.assign(data.get(), data.get() + static_cast<std::size_t>(width) * height * kChannels);
    // stb delivers the top row first, while textures keep the bottom row first.
    FlipRows(decoded.pixels, width, height);
    return decoded;
}

} // namespace

void Texture::Describe(TypeBuilder<Texture>& t) {
    t.Name("Texture").Base<Asset>();
    t.Field("file", &Texture::m_file);
}

Texture* Texture::Create(int width, int height, std::string name) {
    if (width <= 0 || height <= 0)
        throw TextureError("A texture needs a positive size, not " + std::to_string(width) + "x" + std::to_string(height));
    Texture* texture = Asset::Create<Texture>();
    texture->SetName(std::move(name));
    texture->m_width = width;
    texture->m_height = height;
    texture->m_pixels.assign(static_cast<std::size_t>(width) * height * kChannels, 0);
    texture->m_loaded = true;
    return texture;
}

Texture* Texture::LoadPng(const std::filesystem::path& file) {
    // Decoding comes before the asset is created, so a bad file throws without leaving a half-made
    // texture behind.
    Decoded decoded = DecodePng(file);
    Texture* texture = Asset::Create<Texture>();
    texture->SetName(file.stem().string());
    texture->m_file = file.string();
    texture->m_width = decoded.width;
    texture->m_height = decoded.height;
    texture->m_pixels = std::move(decoded.pixels);
    texture->m_loaded = true;
    return texture;
}

void Texture::EnsureLoaded() const {
    if (m_loaded) return;
    // Set before decoding, so a file that fails is tried and logged once and then stays an empty
    // 0x0 texture.
    m_loaded = true;
    if (m_file.empty()) return;
    const std::filesystem::path path(m_file);
    try {
        Decoded decoded = DecodePng(path.is_absolute() ? path : Resources::Root() / path);
        m_width = decoded.width;
        m_height = decoded.height;
        m_pixels = std::move(decoded.pixels);
    } catch (const TextureError& error) {
        Log::Error(error.what());
    }
}

int Texture::Width() const {
    EnsureLoaded();
    return m_width;
}

int Texture::Height() const {
    EnsureLoaded();
    return m_height;
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
    EnsureLoaded();
    return m_pixels;
}

// Loads before checking, as the bounds of a texture from content are unknown until its file is
// decoded. GetPixel and SetPixel rely on this and do not load by themselves.
std::size_t Texture::IndexOf(int x, int y) const {
    EnsureLoaded();
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        throw std::out_of_range("Pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
                                std::to_string(m_width) + "x" + std::to_string(m_height) + " texture '" + Name() + "'");
    // In a 4x3 texture, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    return (static_cast<std::size_t>(y) * m_width + x) * kChannels;
}

Color32 Texture::GetPixel(int x, int y) const {
    const std::size_t i = IndexOf(x, y);
    return {m_pixels[i], m_pixels[i + 1], m_pixels[i + 2], m_pixels[i + 3]};
}

void Texture::SetPixel(int x, int y, Color32 color) {
    const std::size_t i = IndexOf(x, y);
    m_pixels[i] = color.r, m_pixels[i + 1] = color.g, m_pixels[i + 2] = color.b, m_pixels[i + 3] = color.a;
    ++m_version;
}

void Texture::Fill(Color32 color) {
    EnsureLoaded();
    for (std::size_t i = 0; i < m_pixels.size(); i += kChannels)
        m_pixels[i] = color.r, m_pixels[i + 1] = color.g, m_pixels[i + 2] = color.b, m_pixels[i + 3] = color.a;
    ++m_version;
}

void Texture::WritePng(const std::filesystem::path& file) const {
    EnsureLoaded();
    if (m_width == 0) throw TextureError("The texture '" + Name() + "' is empty; nothing to write to " + file.string());
    // Flipped in a copy, because the PNG writer expects the top row first and the texture itself
    // must keep its order.
    std::vector<std::uint8_t> rows = m_pixels;
    FlipRows(rows, m_width, m_height);
    if (!stbi_write_png(file.c_str(), m_width, m_height, kChannels, rows.data(), m_width * kChannels))
        throw TextureError("Cannot write the image '" + file.string() + "'");
}

} // namespace Fernix::Platform
