/*
 * Turns shapes and lines of text into triangles on the z = 0 plane, gathered in layers that each
 * draw from one texture: the disc built here for shapes, the glyph atlas for text. Begin empties
 * the layers and notes the atlas generation, the painting calls then append to the last layer or
 * open a new one, and DrawInto passes the layers on in that order. Complete belongs between the
 * last Text and DrawInto, because any Text may bake glyphs and so move the generation on.
 */
#include "desktop/render/FlatPainter.h"

#include "desktop/render/TextureCache.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/RichText.h"

#include <algorithm>
#include <cmath>

namespace Fernix::Desktop {

namespace {

using Platform::Color;
using Platform::Rect;

constexpr int kDiscSize = 128;
constexpr float kDiscEdgeTexels = 1.5f;
// Text that would take more pixels than this is baked at this size and stretched by its quad.
constexpr float kLargestBakedSize = 512.0f;
// The disc's middle is opaque: plain fills sample it, so every shape draws from one texture.
constexpr Rect kSolid(0.5f, 0.5f, 0.0f, 0.0f);

// White texels whose alpha is the disc's coverage, so the vertex colour alone tints the shape. The
// centre is 64 and the radius 62.5: coverage is 1 up to a distance of 61.75, one half at 62.5 and
// 0 from 63.25 on. The texels along the border are therefore fully transparent.
std::vector<std::uint8_t> DiscPixels() {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(kDiscSize * kDiscSize * 4);
    const float centre = kDiscSize / 2.0f, radius = centre - kDiscEdgeTexels;
    for (int y = 0; y < kDiscSize; ++y)
        for (int x = 0; x < kDiscSize; ++x) {
            const float distance = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            const float coverage = std::clamp((radius - distance) / kDiscEdgeTexels + 0.5f, 0.0f, 1.0f);
            pixels.insert(pixels.end(),
                          {255, 255, 255, static_cast<std::uint8_t>(std::lround(255 * coverage))});
        }
    return pixels;
}

Platform::GlyphAtlas& Atlas() {
    return Platform::Font::Default()->Atlas();
}

std::vector<Platform::RichTextRun> Runs(std::string_view text, const TextLook& look) {
    return Platform::RichText::Parse(text, {look.bold, look.size, look.color, false}, false);
}

} // namespace

FlatPainter::FlatPainter()
    : m_disc({kDiscSize, kDiscSize}, TextureFormat::Rgba8, DiscPixels(), TextureSampling::Mipmapped) {}

void FlatPainter::Begin(float pixelsPerUnit) {
    m_layers.clear();
    m_pixelsPerUnit = pixelsPerUnit;
    m_atlasGeneration = Atlas().Generation();
}

// A layer is reused only while the kind stays the same, so fill, fill, text, fill makes three
// layers and the last fill still covers the text. The reference holds until the next layer is
// added, since that may move the vector's elements.
std::vector<FlatVertex>& FlatPainter::LayerOf(bool text) {
    if (m_layers.empty() || m_layers.back().text != text) m_layers.push_back({text, {}});
    return m_layers.back().vertices;
}

void FlatPainter::Quad(const Rect& rect, const Rect& uv, Color color) {
    const auto at = [&](float x, float y, float u, float v) {
        return FlatVertex::At({x, y, 0.0f}, {u, v}, color);
    };
    const FlatVertex bottomLeft = at(rect.XMin(), rect.YMin(), uv.XMin(), uv.YMin());
    const FlatVertex topLeft = at(rect.XMin(), rect.YMax(), uv.XMin(), uv.YMax());
    const FlatVertex topRight = at(rect.XMax(), rect.YMax(), uv.XMax(), uv.YMax());
    const FlatVertex bottomRight = at(rect.XMax(), rect.YMin(), uv.XMax(), uv.YMin());
    std::vector<FlatVertex>& layer = LayerOf(false);
    layer.insert(layer.end(), {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight});
}

void FlatPainter::Fill(const Rect& rect, Color color) {
    Quad(rect, kSolid, color);
}

void FlatPainter::Disc(const Rect& bounds, Color color) {
    Quad(bounds, Rect(0, 0, 1, 1), color);
}

// A cross of two bands, and a quarter of the disc in each corner.
void FlatPainter::RoundedFill(const Rect& rect, float radius, Color color) {
    // A 100 by 40 rectangle with radius 30 gets r = 20: the middle band is 60 wide and the side
    // bands shrink to no height, leaving two half discs as ends. The bands and corners meet
    // without overlapping, so a see-through colour is not blended twice.
    const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2.0f);
    const float x0 = rect.XMin(), x1 = rect.XMax(), y0 = rect.YMin(), y1 = rect.YMax();
    Fill(Rect::MinMaxRect(x0 + r, y0, x1 - r, y1), color);
    Fill(Rect::MinMaxRect(x0, y0 + r, x0 + r, y1 - r), color);
    Fill(Rect::MinMaxRect(x1 - r, y0 + r, x1, y1 - r), color);
    Quad({x0, y0, r, r}, {0.0f, 0.0f, 0.5f, 0.5f}, color);
    Quad({x0, y1 - r, r, r}, {0.0f, 0.5f, 0.5f, 0.5f}, color);
    Quad({x1 - r, y1 - r, r, r}, {0.5f, 0.5f, 0.5f, 0.5f}, color);
    Quad({x1 - r, y0, r, r}, {0.5f, 0.0f, 0.5f, 0.5f}, color);
}

float FlatPainter::TextWidth(std::string_view text, const TextLook& look) {
    return Platform::TextLayout::Measure(*Platform::Font::Default(), Runs(text, look), 0.0f).x;
}

void FlatPainter::Text(std::string_view text, const Rect& box, const TextLook& look) {
    Platform::Font& font = *Platform::Font::Default();
    Platform::TextLayoutSettings settings;
    settings.size = box.Size();
    settings.alignment = look.alignment;
    settings.wrapping = false;
    const Platform::TextLayoutResult layout = Platform::TextLayout::Lay(font, Runs(text, look), settings);
    // Size 18 at 2 pixels per unit bakes at 36 pixels, and k = 0.5 brings the baked measures back
    // to painting units. The lower limit of 1 keeps the division below from meeting zero.
    const int pixels =
        static_cast<int>(std::lround(std::clamp(look.size * m_pixelsPerUnit, 1.0f, kLargestBakedSize)));
    const float k = look.size / static_cast<float>(pixels);
    std::vector<FlatVertex>& layer = LayerOf(true);
    for (const Platform::LaidOutGlyph& glyph : layout.glyphs) {
        const Platform::AtlasGlyph baked = font.Atlas().Get(
            font.Face(glyph.bold), glyph.bold && font.HasBoldFace() ? 1 : 0, glyph.glyphIndex, pixels);
        // Skipping the quad leaves no gap in the spacing, as each pen position comes from the
        // layout.
        if (baked.empty) continue;
        const float x = box.x + glyph.pen.x + baked.quad.x * k, y = box.y + glyph.pen.y + baked.quad.y * k;
        const float width = baked.quad.width * k, height = baked.quad.height * k;
        // Atlas rows run top down: the glyph's top edge has the smaller v.
        const float u0 = baked.uv.XMin(), u1 = baked.uv.XMax(), vTop = baked.uv.YMin(),
                    vBottom = baked.uv.YMax();
        const FlatVertex bottomLeft = FlatVertex::At({x, y, 0}, {u0, vBottom}, look.color);
        const FlatVertex topLeft = FlatVertex::At({x, y + height, 0}, {u0, vTop}, look.color);
        const FlatVertex topRight = FlatVertex::At({x + width, y + height, 0}, {u1, vTop}, look.color);
        const FlatVertex bottomRight = FlatVertex::At({x + width, y, 0}, {u1, vBottom}, look.color);
        layer.insert(layer.end(), {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight});
    }
}

bool FlatPainter::Complete() const {
    // Once the generation has changed, texture coordinates stored by earlier Text calls may no
    // longer match the atlas.
    return Atlas().Generation() == m_atlasGeneration;
}

void FlatPainter::DrawInto(FlatBatch& batch, TextureCache& textures) const {
    // Looked up after the painting, when the frame's glyphs have been baked. Nothing is flushed
    // here; that is left to the caller.
    const Texture& glyphs = textures.GlyphsOf(Atlas());
    for (const Layer& layer : m_layers)
        batch.AddTriangles(layer.text ? &glyphs : &m_disc, layer.vertices);
}

} // namespace Fernix::Desktop
