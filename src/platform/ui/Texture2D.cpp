/*
 * Fills RGBA8 pixel buffers from PNG files or as blank images, and reads, edits and saves them.
 * Create and LoadPng fill the buffer at once and set m_loaded, while a texture described by
 * content holds just m_file until Load runs. Pixel reads and edits go through Load first, directly
 * or by way of IndexOf, so they work on decoded data. SetPixel and Fill raise m_version after
 * changing the buffer. PNG rows run top to bottom, so FlipRows turns them over both on decoding
 * and on writing.
 */
#include "platform/ui/Texture2D.h"

#include "platform/content/ContentError.h"
#include "platform/content/ContentPath.h"
#include "platform/content/Resources.h"
#include "platform/log/Log.h"
#include "platform/render/ActiveSet.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

namespace Fernix::Platform {

namespace {

constexpr int kChannels = 4;

// Widening before multiplying keeps the product out of int range; a 3x2 image takes 3 * 2 * 4 = 24
// bytes.
std::size_t ByteCount(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels;
}

// Swaps whole rows from the outside in, in place. With height 5, rows 0 and 4 swap, then 1 and 3,
// and row 2 stays; a height of 0 or 1 changes nothing.
void FlipRows(std::vector<std::uint8_t>& pixels, int width, int height) {
    const auto stride = static_cast<std::ptrdiff_t>(width) * kChannels;
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.begin() + top * stride, pixels.begin() + (top + 1) * stride,
                         pixels.begin() + bottom * stride);
}

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

Decoded DecodePng(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // Asking for kChannels makes stb expand every file to four bytes per pixel, whatever it
    // stores. The unique_ptr frees stb's buffer even if the copy below throws.
    std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load(file.c_str(), &width, &height, &channels, kChannels), stbi_image_free);
    if (!data) {
        const char* reason = stbi_failure_reason();
        throw TextureError("Cannot decode the image '" + file.string() +
                           "': " + (reason ? reason : "unknown error"));
    }
    Decoded decoded{width, height,
                    std::vector<std::uint8_t>(data.get(), data.get() + ByteCount(width, height))};
    FlipRows(decoded.pixels, width, height);
    return decoded;
}

} // namespace

Texture2D::Texture2D() {
    ActiveSet<Texture2D>::Add(this);
}

Texture2D::~Texture2D() {
    ActiveSet<Texture2D>::Remove(this);
}

const std::vector<Texture2D*>& Texture2D::All() {
    return ActiveSet<Texture2D>::Items();
}

void Texture2D::Describe(TypeBuilder<Texture2D>& t) {
    t.Name("Texture2D").Base<Texture>();
    t.Field("file", &Texture2D::m_file);
}

Texture2D* Texture2D::Create(int width, int height, std::string name) {
    if (width < 1 || height < 1)
        throw TextureError("A texture needs a positive size, not " + std::to_string(width) + "x" +
                           std::to_string(height));
    auto* texture = Asset::Create<Texture2D>();
    texture->SetName(std::move(name));
    texture->SetSize(width, height);
    texture->m_pixels.assign(ByteCount(width, height), 0);
    texture->m_loaded = true;
    return texture;
}

Texture2D* Texture2D::LoadPng(const std::filesystem::path& file) {
    // Decoding comes before the asset is made, so a bad file throws without leaving a half-filled
    // texture behind.
    Decoded decoded = DecodePng(file);
    auto* texture = Asset::Create<Texture2D>();
    texture->SetName(file.stem().string());
    texture->m_file = file.string();
    texture->SetSize(decoded.width, decoded.height);
    texture->m_pixels = std::move(decoded.pixels);
    texture->m_loaded = true;
    return texture;
}

Vector2 Texture2D::SizeOf(const Texture& texture) {
    // Decoding sets the size, so it must come before Width and Height are read; other kinds of
    // texture answer with the size they have.
    if (const auto* pixels = dynamic_cast<const Texture2D*>(&texture)) pixels->Load();
    return {static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

void Texture2D::Load() const {
    if (m_loaded) return;
    // Set before decoding, so a file that fails is tried and logged once rather than on each
    // access.
    m_loaded = true;
    auto* self = const_cast<Texture2D*>(this);
    if (!m_file.empty()) {
        const std::filesystem::path path(m_file);
        try {
            // Absolute: a texture made in code from a file; content names its files relatively.
            Decoded decoded = DecodePng(path.is_absolute() ? path : FileInside(Resources::Root(), m_file));
            self->SetSize(decoded.width, decoded.height);
            m_pixels = std::move(decoded.pixels);
            return;
        } catch (const TextureError& error) {
            Log::Error(error.what());
        } catch (const ContentError& error) {
            Log::Error(error.what());
        }
    }
    // Reached without a file or after a logged failure: the buffer is zeroed to match the current
    // size, which keeps IndexOf's results within it.
    m_pixels.assign(ByteCount(Width(), Height()), 0);
}

const std::vector<std::uint8_t>& Texture2D::Pixels() const {
    Load();
    return m_pixels;
}

std::size_t Texture2D::IndexOf(int x, int y) const {
    // The bounds below mean nothing until the file is decoded. In a 4x3 texture, pixel (1, 2)
    // starts at byte (2 * 4 + 1) * 4 = 36.
    Load();
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        throw std::out_of_range("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the " + std::to_string(Width()) + "x" +
                                std::to_string(Height()) + " texture '" + Name() + "'");
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) + static_cast<std::size_t>(x)) *
           kChannels;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    const std::size_t i = IndexOf(x, y);
    return {m_pixels[i], m_pixels[i + 1], m_pixels[i + 2], m_pixels[i + 3]};
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    const std::size_t i = IndexOf(x, y);
    m_pixels[i] = color.r, m_pixels[i + 1] = color.g, m_pixels[i + 2] = color.b, m_pixels[i + 3] = color.a;
    ++m_version;
}

void Texture2D::Fill(Color32 color) {
    Load();
    for (std::size_t i = 0; i < m_pixels.size(); i += kChannels)
        m_pixels[i] = color.r, m_pixels[i + 1] = color.g, m_pixels[i + 2] = color.b,
        m_pixels[i + 3] = color.a;
    ++m_version;
}

void Texture2D::WritePng(const std::filesystem::path& file) const {
    Load();
    // A copy is flipped, because this method is const and the texture must keep its bottom-up
    // rows.
    std::vector<std::uint8_t> rows = m_pixels;
    FlipRows(rows, Width(), Height());
    if (!stbi_write_png(file.c_str(), Width(), Height(), kChannels, rows.data(), Width() * kChannels))
        throw TextureError("Cannot write the image '" + file.string() + "'");
}

} // namespace Fernix::Platform
