#include "desktop/render/TextureCache.h"

#include "platform/render/Texture.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Texture2D.h"

namespace Fernix::Desktop {

namespace {
constexpr int kFramesKept = 120;
}

RenderTarget& TextureCache::TargetOf(const Platform::RenderTexture& texture) {
    Target& entry = m_targets[texture.InstanceId()];
    const PixelSize size{texture.Width(), texture.Height()};
    if (!entry.target || entry.target->Size() != size) {
        entry.target = std::make_unique<RenderTarget>(size);
        entry.target->Clear();
    }
    entry.lastFrame = m_frame;
    return *entry.target;
}

const Texture* TextureCache::Find(const Platform::Texture* texture) {
    if (const auto* target = dynamic_cast<const Platform::RenderTexture*>(texture))
        return &TargetOf(*target).Colour();
    if (const auto* picture = dynamic_cast<const Platform::Texture2D*>(texture)) return PixelsOf(*picture);
    return nullptr;
}

const Texture& TextureCache::Uploaded::Follow(const Source& source, int frame) {
    lastFrame = frame;
    if (texture && texture->Size() == source.size && version == source.version) return *texture;
    if (!texture || texture->Size() != source.size)
        texture = std::make_unique<Texture>(source.size, source.format, source.pixels, source.sampling);
    else
        texture->Upload(source.pixels);
    version = source.version;
    return *texture;
}

const Texture& TextureCache::GlyphsOf(const Platform::GlyphAtlas& atlas) {
    // Rows go up as they are, top row first, which the glyphs' texture coordinates expect.
    return m_glyphs[&atlas].Follow({{atlas.Width(), atlas.Height()},
                                    TextureFormat::Alpha8,
                                    TextureSampling::Linear,
                                    atlas.Coverage(),
                                    atlas.Version()},
                                   m_frame);
}

const Texture* TextureCache::PixelsOf(const Platform::Texture2D& texture) {
    const Platform::Vector2 size = Platform::Texture2D::SizeOf(texture);
    const std::vector<std::uint8_t>& pixels = texture.Pixels();
    if (size.x < 1 || size.y < 1 || pixels.empty()) return nullptr;
    const PixelSize pixelSize{static_cast<int>(size.x), static_cast<int>(size.y)};
    return &m_pictures[texture.InstanceId()].Follow(
        {pixelSize, TextureFormat::Rgba8, TextureSampling::Mipmapped, pixels, texture.Version()}, m_frame);
}

void TextureCache::EndFrame() {
    ++m_frame;
    const auto stale = [this](const auto& entry) { return m_frame - entry.second.lastFrame > kFramesKept; };
    std::erase_if(m_targets, stale);
    std::erase_if(m_glyphs, stale);
    std::erase_if(m_pictures, stale);
}

} // namespace Fernix::Desktop
