#pragma once
// One TrueType face: glyph lookup, metrics in font units (y up), kerning and coverage bitmaps.
// Metrics and kerning pairs are cached, since layout asks for the same glyphs over and over.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Fernix::Platform {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct GlyphMetrics {
    int glyphIndex = 0; // 0 is the face's "missing glyph"
    int advance = 0;
    // Bounding box; empty (x0 == x1) for blanks.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Coverage 0-255, rows top to bottom. The bitmap's top-left corner sits at (left, top) from the
// pen on the baseline, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

class FontFace {
public:
    // Throws FontError when the file cannot be read or is not a TrueType font.
    static std::shared_ptr<FontFace> Load(const std::filesystem::path& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int UnitsPerEm() const { return m_unitsPerEm; }
    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; } // negative: below the baseline
    int LineGap() const { return m_lineGap; }

    bool HasGlyph(char32_t codepoint) const;
    const GlyphMetrics& Glyph(char32_t codepoint);
    int Kerning(int glyph1, int glyph2);
    // The glyph at a size of `pixelsPerEm`.
    GlyphBitmap Rasterize(int glyphIndex, float pixelsPerEm) const;

private:
    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
    int m_unitsPerEm = 0;
    int m_ascent = 0;
    int m_descent = 0;
    int m_lineGap = 0;
};

} // namespace Fernix::Platform
