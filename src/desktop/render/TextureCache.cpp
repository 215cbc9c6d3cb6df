/*
 * Looks up GPU copies by instance id, or by address for glyph atlases, and makes or replaces them
 * on demand. Pictures and atlases both go through Uploaded::Follow, which compares size and
 * version; render targets compare size alone, as cameras draw their content on the GPU. EndFrame
 * advances the frame count and drops entries, so a reference handed out earlier may end there.
 */
#include "desktop/render/TextureCache.h"

#include "platform/render/Texture.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Texture2D.h"

namespace Fernix::Desktop {

namespace {
constexpr int kFramesGlyphsKept = 120;
}

RenderTarget& TextureCache::TargetOf(const Platform::RenderTexture& texture) {
    Target& entry = m_targets[texture.InstanceId()];
    const PixelSize size{texture.Width(), texture.Height()};
    if (!entry.target || entry.target->Size() != size) {
        entry.model = &texture;
        entry.target = std::make_unique<RenderTarget>(size);
        // Cleared at once, so that it has defined content even if it is sampled before a camera
        // draws into it.
        entry.target->Clear();
    }
    return *entry.target;
}

const Texture* TextureCache::Find(const Platform::Texture* texture) {
    // A null pointer fails both casts and reaches the last return.
    if (const auto* target = dynamic_cast<const Platform::RenderTexture*>(texture))
        return &TargetOf(*target).Colour();
    if (const auto* picture = dynamic_cast<const Platform::Texture2D*>(texture)) return PixelsOf(*picture);
    return nullptr;
}

// A new version goes into a new texture: writing into the old one would wait until the drawing
// still reading it is done, which on a software renderer is the whole frame so far.
const Texture& TextureCache::Uploaded::Follow(const Source& source) {
    // Any difference in version counts, not just a higher one. A reference returned earlier ends
    // when the texture is replaced.
    if (texture && texture->Size() == source.size && version == source.version) return *texture;
    texture = std::make_unique<Texture>(source.size, source.format, source.pixels, source.sampling);
    version = source.version;
    return *texture;
}

const Texture& TextureCache::GlyphsOf(const Platform::GlyphAtlas& atlas) {
    Glyphs& entry = m_glyphs[&atlas];
    entry.lastFrame = m_frame;
    // Rows go up as they are, top row first, which the glyphs' texture coordinates expect.
    return entry.gpu.Follow({{atlas.Width(), atlas.Height()},
                             TextureFormat::Alpha8,
                             TextureSampling::Linear,
                             atlas.Coverage(),
                             atlas.Version()});
}

const Texture* TextureCache::PixelsOf(const Platform::Texture2D& texture) {
    const Platform::Vector2 size = Platform::Texture2D::SizeOf(texture);
    const std::vector<std::uint8_t>& pixels = texture.Pixels();
    // Checked before the map is touched, so a picture without pixels gets no new entry.
    if (size.x < 1 || size.y < 1 || pixels.empty()) return nullptr;
    Picture& entry = m_pictures[texture.InstanceId()];
    entry.model = &texture;
    const PixelSize pixelSize{static_cast<int>(size.x), static_cast<int>(size.y)};
    return &entry.gpu.Follow(
        {pixelSize, TextureFormat::Rgba8, TextureSampling::Mipmapped, pixels, texture.Version()});
}

bool TextureCache::Holds(const Platform::Texture2D& texture) const {
    return m_pictures.contains(texture.InstanceId());
}

void TextureCache::UploadNewPictures(std::size_t most) {
    for (const Platform::Texture2D* texture : Platform::Texture2D::All()) {
        if (most == 0) return;
        // Pictures that have a copy don't use up the allowance: with `most` at 2 and the first of
        // four held, the second and third are handled now and the fourth is left for a later call.
        if (Holds(*texture)) continue;
        PixelsOf(*texture);
        --most;
    }
}

void TextureCache::EndFrame() {
    ++m_frame;
    std::erase_if(m_targets, [](const auto& entry) { return !entry.second.model; });
    std::erase_if(m_pictures, [](const auto& entry) { return !entry.second.model; });
    // An atlas last used in frame 10 is kept until the counter reaches 131, when the gap is 121.
    std::erase_if(m_glyphs,
                  [this](const auto& entry) { return m_frame - entry.second.lastFrame > kFramesGlyphsKept; });
}

} // namespace Fernix::Desktop
