/*
 * Reads a TrueType file through stb_truetype and supplies glyph metrics and kerning in font units,
 * and coverage bitmaps in pixels. Load checks and parses the file before it builds the face, since
 * the constructor already reads from the parsed font. Callers turn a codepoint into a glyph index
 * with Glyph and pass that index to Kerning and Rasterize. Metrics and kerning are cached, bitmaps
 * are drawn anew on each call.
 */
#include "platform/text/FontFace.h"

#include <stb_truetype.h>

#include <fstream>
#include <unordered_map>

namespace Fernix::Platform {

struct FontFace::Impl {
    // stb_truetype does not copy the file; info points into this buffer, which must therefore stay
    // unchanged for as long as the face lives.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    std::unordered_map<char32_t, GlyphMetrics> glyphs;
    std::unordered_map<std::uint64_t, int> kerning;
};

namespace {

std::vector<unsigned char> ReadAll(const std::filesystem::path& file) {
    // Opened at the end, so that tellg gives the size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) throw FontError("Cannot read the font file '" + file.string() + "'");
    std::vector<unsigned char> data(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size())))
        throw FontError("Cannot read the font file '" + file.string() + "'");
    return data;
}

// The table directory must lie inside the file before stb_truetype walks it.
bool LooksLikeTrueType(const std::vector<unsigned char>& data) {
    if (data.size() < 12) return false;
    // The table count is big-endian, and each directory entry takes 16 bytes after a 12-byte
    // header. Bytes 0 and 10 mean 10 tables, so at least 172 bytes are needed.
    const auto tables = static_cast<std::size_t>(data[4] << 8 | data[5]);
    // Offset 0 means a single font; a font collection has a different offset and is refused, as is
    // data with an unknown signature (-1).
    return 12 + tables * 16 <= data.size() && stbtt_GetFontOffsetForIndex(data.data(), 0) == 0;
}

} // namespace

FontFace::FontFace(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {
    const stbtt_fontinfo& info = m_impl->info;
    stbtt_GetFontVMetrics(&info, &m_ascent, &m_descent, &m_lineGap);
    // ScaleForMappingEmToPixels(1) is 1 / unitsPerEm.
    m_unitsPerEm = static_cast<int>(1.0f / stbtt_ScaleForMappingEmToPixels(&info, 1.0f) + 0.5f);
}

FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::Load(const std::filesystem::path& file) {
    auto impl = std::make_unique<Impl>();
    impl->data = ReadAll(file);
    // The order matters: stb_truetype parses the data only if the check has passed.
    if (!LooksLikeTrueType(impl->data) || !stbtt_InitFont(&impl->info, impl->data.data(), 0))
        throw FontError("'" + file.string() + "' is not a TrueType font");
    return std::shared_ptr<FontFace>(new FontFace(std::move(impl)));
}

bool FontFace::HasGlyph(char32_t codepoint) const {
    // Index 0 is the glyph for missing characters.
    return stbtt_FindGlyphIndex(&m_impl->info, static_cast<int>(codepoint)) != 0;
}

const GlyphMetrics& FontFace::Glyph(char32_t codepoint) {
    // Entries of an unordered_map stay in place when it grows, so a returned reference remains
    // valid while further glyphs are added.
    auto [it, inserted] = m_impl->glyphs.try_emplace(codepoint);
    if (!inserted) return it->second;
    GlyphMetrics& metrics = it->second;
    const stbtt_fontinfo* info = &m_impl->info;
    metrics.glyphIndex = stbtt_FindGlyphIndex(info, static_cast<int>(codepoint));
    int leftBearing = 0;
    stbtt_GetGlyphHMetrics(info, metrics.glyphIndex, &metrics.advance, &leftBearing);
    // A glyph without an outline, such as a space, has no box; it gets an empty one and keeps its
    // advance.
    if (!stbtt_GetGlyphBox(info, metrics.glyphIndex, &metrics.x0, &metrics.y0, &metrics.x1, &metrics.y1))
        metrics.x0 = metrics.y0 = metrics.x1 = metrics.y1 = 0;
    return metrics;
}

int FontFace::Kerning(int glyph1, int glyph2) {
    // Packs the ordered pair into one key, the first glyph in the upper half, so (1, 2) and (2, 1)
    // are separate entries.
    const std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(glyph1)) << 32 |
                              static_cast<std::uint32_t>(glyph2);
    auto [it, inserted] = m_impl->kerning.try_emplace(key, 0);
    // A pair without kerning is stored as 0, so it is not looked up in the font again.
    if (inserted) it->second = stbtt_GetGlyphKernAdvance(&m_impl->info, glyph1, glyph2);
    return it->second;
}

GlyphBitmap FontFace::Rasterize(int glyphIndex, float pixelsPerEm) const {
    const stbtt_fontinfo* info = &m_impl->info;
    const float scale = stbtt_ScaleForMappingEmToPixels(info, pixelsPerEm);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(info, glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
    GlyphBitmap bitmap;
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.left = x0;
    // With y0 = -12 and y1 = 3, the bitmap is 15 rows high and its top lies 12 pixels above the
    // baseline.
    bitmap.top = -y0; // stb counts y downwards
    // Nothing to draw: the result is a fresh bitmap, without the offsets set above.
    if (bitmap.width <= 0 || bitmap.height <= 0) return GlyphBitmap{};
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    // The row stride equals the width, so rows follow each other without padding.
    stbtt_MakeGlyphBitmap(info, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale,
                          scale, glyphIndex);
    return bitmap;
}

} // namespace Fernix::Platform
