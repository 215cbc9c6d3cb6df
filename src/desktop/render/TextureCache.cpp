#include "desktop/render/TextureCache.h"

#include "platform/render/Texture.h"
#include "platform/text/GlyphAtlas.h"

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
    return nullptr;
}

const Texture& TextureCache::GlyphsOf(const Platform::GlyphAtlas& atlas) {
    Uploaded& entry = m_glyphs[&atlas];
    entry.lastFrame = m_frame;
    if (entry.texture && entry.version == atlas.Version()) return *entry.texture;
    const PixelSize size{atlas.Width(), atlas.Height()};
    // Rows go up as they are, top row first, which the glyphs' texture coordinates expect.
    if (!entry.texture || entry.texture->Size() != size)
        entry.texture = std::make_unique<Texture>(size, TextureFormat::Alpha8, atlas.Coverage());
    else
        entry.texture->Upload(atlas.Coverage());
    entry.version = atlas.Version();
    return *entry.texture;
}

void TextureCache::EndFrame() {
    ++m_frame;
    const auto stale = [this](const auto& entry) { return m_frame - entry.second.lastFrame > kFramesKept; };
    std::erase_if(m_targets, stale);
    std::erase_if(m_glyphs, stale);
}

} // namespace Fernix::Desktop
