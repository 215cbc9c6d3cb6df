/*
 * Turns laid-out glyphs into textured quads in two steps: first each glyph is placed in the font's
 * atlas, then the atlas's coverage is brought to the GPU and the quads are queued. The order
 * matters, since placing a glyph can change the atlas that earlier ones point into. One GPU
 * texture per font is kept between calls and refreshed when the atlas's version differs.
 */
#include "desktop/render/TextDrawer.h"

#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"

#include <cmath>
#include <vector>

namespace Fernix::Desktop {

namespace {

using Platform::AtlasGlyph;
using Platform::Font;
using Platform::GlyphAtlas;
using Platform::LaidOutGlyph;
using Platform::Rect;

// Rounds to whole pixels, at least 1: size 14 at 1.3 pixels per unit covers 18.2 and bakes at 18.
int BakeSize(const LaidOutGlyph& glyph, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(glyph.fontSize * pixelsPerUnit)));
}

// Every glyph's place in the atlas. Baking may grow or restart the atlas, which moves the
// glyphs placed before: bake until a pass leaves the atlas as it found it.
std::vector<AtlasGlyph> Bake(Font& font, const std::vector<LaidOutGlyph>& glyphs, float pixelsPerUnit) {
    GlyphAtlas& atlas = font.Atlas();
    std::vector<AtlasGlyph> placed(glyphs.size());
    // Three passes at most: if the atlas still changes in the last one, that pass's placements are
    // returned as they are.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int width = atlas.Width(), height = atlas.Height();
        const std::uint64_t generation = atlas.Generation();
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            placed[i] = atlas.Get(font.Face(glyphs[i].bold), glyphs[i].bold ? 1 : 0, glyphs[i].glyphIndex,
                                  BakeSize(glyphs[i], pixelsPerUnit));
        if (width == atlas.Width() && height == atlas.Height() && generation == atlas.Generation()) break;
    }
    return placed;
}

} // namespace

const Texture& TextDrawer::AtlasOf(FlatBatch& batch, Font& font) {
    const GlyphAtlas& atlas = font.Atlas();
    AtlasTexture& cached = m_atlases[font.InstanceId()];
    if (cached.texture && cached.version == atlas.Version()) return *cached.texture;
    batch.Flush(); // what is queued was placed in the atlas as it was
    const PixelSize size{atlas.Width(), atlas.Height()};
    // Only a changed size needs a new texture; otherwise the new coverage overwrites the old in
    // place.
    if (!cached.texture || cached.texture->Size() != size)
        cached.texture = std::make_unique<Texture>(size, TextureFormat::Alpha8, atlas.Coverage());
    else
        cached.texture->Upload(atlas.Coverage());
    cached.version = atlas.Version();
    return *cached.texture;
}

void TextDrawer::Add(FlatBatch& batch, Font& font, const Platform::TextLayoutResult& layout,
                     const Platform::Matrix4x4& boxToCanvas, float pixelsPerUnit, Platform::Color tint) {
    if (layout.glyphs.empty()) return;
    const std::vector<AtlasGlyph> placed = Bake(font, layout.glyphs, pixelsPerUnit);
    // Fetched only after baking, so that the texture holds the glyphs just placed.
    const Texture& texture = AtlasOf(batch, font);
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        const AtlasGlyph& glyph = placed[i];
        if (glyph.empty) continue;
        const LaidOutGlyph& laid = layout.glyphs[i];
        const float scale =
            static_cast<float>(BakeSize(laid, pixelsPerUnit)) / (laid.fontSize * pixelsPerUnit);
        // Undoes the rounding in BakeSize, so the text keeps its laid-out size: 14 units baked at
        // 18 pixels give a scale of 18 / 18.2 and a unit of 14 / 18, about 0.78 box units per
        // baked pixel.
        const float unit = 1.0f / (pixelsPerUnit * scale);
        const Rect quad(laid.pen.x + glyph.quad.x * unit, laid.pen.y + glyph.quad.y * unit,
                        glyph.quad.width * unit, glyph.quad.height * unit);
        const auto corner = [&](float x, float y) { return boxToCanvas.MultiplyPoint3x4({x, y, 0.0f}); };
        // The atlas's rows run top down: the quad's bottom reads the glyph's last row.
        const Rect uv(glyph.uv.x, glyph.uv.y + glyph.uv.height, glyph.uv.width, -glyph.uv.height);
        batch.AddQuad(&texture,
                      {corner(quad.XMin(), quad.YMin()), corner(quad.XMin(), quad.YMax()),
                       corner(quad.XMax(), quad.YMax()), corner(quad.XMax(), quad.YMin())},
                      uv, laid.color * tint);
    }
}

} // namespace Fernix::Desktop
