/*
 * Caches glyph bitmaps in one growing texture. Get answers from the map, or rasterises the glyph,
 * reserves room on the current shelf, copies the coverage in and remembers the placement.
 * Placements are kept in pixels, and Describe turns them into texture coordinates for the size the
 * atlas has at that moment. Reserve may call Grow or Clear on the way, so one Get can resize the
 * atlas or drop earlier glyphs.
 */
#include "platform/text/GlyphAtlas.h"

#include "platform/text/FontFace.h"

#include <algorithm>

namespace Fernix::Platform {

namespace {

constexpr int kPadding = 1; // keeps neighbours from bleeding into each other when filtered

// The face takes bits 56 to 63, the size bits 32 to 55 and the glyph index the low 32: face 1, 32
// pixels, glyph 5 gives 0x0100002000000005.
std::uint64_t KeyOf(int faceId, int glyphIndex, int pixelsPerEm) {
    return static_cast<std::uint64_t>(faceId & 0xFF) << 56 |
           static_cast<std::uint64_t>(pixelsPerEm & 0xFFFFFF) << 32 | static_cast<std::uint32_t>(glyphIndex);
}

} // namespace

GlyphAtlas::GlyphAtlas(int size, int maximumSize)
    : m_width(size), m_height(size), m_maximumSize(std::max(size, maximumSize)),
      m_coverage(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0) {}

AtlasGlyph GlyphAtlas::Get(FontFace& face, int faceId, int glyphIndex, int pixelsPerEm) {
    const std::uint64_t key = KeyOf(faceId, glyphIndex, pixelsPerEm);
    if (const auto it = m_glyphs.find(key); it != m_glyphs.end()) return Describe(it->second);

    const GlyphBitmap bitmap = face.Rasterize(glyphIndex, static_cast<float>(pixelsPerEm));
    Placement placement{0, 0, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    if (bitmap.width > 0 && !Reserve(bitmap.width, bitmap.height, placement.x, placement.y)) {
        // Too big even for an empty atlas of the largest size: drawn as nothing.
        placement.width = placement.height = 0;
    }
    for (int row = 0; row < placement.height; ++row)
        std::copy_n(bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width, bitmap.width,
                    m_coverage.begin() + static_cast<std::ptrdiff_t>(placement.y + row) * m_width +
                        placement.x);
    if (placement.width > 0) ++m_version;
    // Stored only after Reserve, which may clear the map. Blank and oversized glyphs are stored
    // too, with no area, so the next request skips Rasterize.
    m_glyphs.emplace(key, placement);
    return Describe(placement);
}

bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    const int paddedWidth = width + kPadding;
    const int paddedHeight = height + kPadding;
    if (paddedWidth > m_maximumSize || paddedHeight > m_maximumSize) return false;
    for (;;) {
        // In a 256-wide atlas, glyphs of 20 by 30 take 21 by 31 with padding: twelve fill 252
        // columns, and the thirteenth starts a shelf 31 rows down.
        if (m_shelfX + paddedWidth > m_width) { // next shelf
            m_shelfY += m_shelfHeight;
            m_shelfX = 0;
            m_shelfHeight = 0;
        }
        if (m_shelfY + paddedHeight <= m_height && paddedWidth <= m_width) break;
        // The size check above guarantees that an empty atlas of the largest size has room, so
        // Clear is the last resort that ends the loop.
        if (m_width < m_maximumSize || m_height < m_maximumSize)
            Grow();
        else
            Clear();
    }
    x = m_shelfX;
    y = m_shelfY;
    m_shelfX += paddedWidth;
    m_shelfHeight = std::max(m_shelfHeight, paddedHeight);
    return true;
}

// Doubles the height first (rows keep their place), then the width.
void GlyphAtlas::Grow() {
    if (m_height < m_maximumSize) {
        m_height = std::min(m_height * 2, m_maximumSize);
        m_coverage.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0);
    } else {
        const int width = std::min(m_width * 2, m_maximumSize);
        std::vector<std::uint8_t> wider(static_cast<std::size_t>(width) * static_cast<std::size_t>(m_height),
                                        0);
        // Rows are stored back to back, so a new width moves the start of every row after the
        // first.
        for (int row = 0; row < m_height; ++row)
            std::copy_n(m_coverage.begin() + static_cast<std::ptrdiff_t>(row) * m_width, m_width,
                        wider.begin() + static_cast<std::ptrdiff_t>(row) * width);
        m_coverage = std::move(wider);
        m_width = width;
    }
    ++m_version;
}

void GlyphAtlas::Clear() {
    std::fill(m_coverage.begin(), m_coverage.end(), 0);
    m_glyphs.clear();
    m_shelfX = m_shelfY = m_shelfHeight = 0;
    ++m_version;
    ++m_generation;
}

AtlasGlyph GlyphAtlas::Describe(const Placement& p) const {
    AtlasGlyph glyph;
    glyph.empty = p.width == 0 || p.height == 0;
    // Pixel x 64 is 0.25 in an atlas 256 wide and 0.125 once it is 512 wide.
    const auto w = static_cast<float>(m_width);
    const auto h = static_cast<float>(m_height);
    glyph.uv = Rect(static_cast<float>(p.x) / w, static_cast<float>(p.y) / h, static_cast<float>(p.width) / w,
                    static_cast<float>(p.height) / h);
    glyph.quad = Rect(static_cast<float>(p.left), static_cast<float>(p.top - p.height),
                      static_cast<float>(p.width), static_cast<float>(p.height));
    return glyph;
}

} // namespace Fernix::Platform
