/*
 * Checks font metrics, kerning, loading errors and the atlas that stores drawn glyphs. A Font
 * supplies a regular or a bold FontFace, the face turns characters into glyph indices, and the
 * atlas bakes a glyph for a face, index and size when it is first asked for. The atlas tests first
 * let the texture grow, then fix its size so that it has to start over.
 */
#include "../support/EngineFixture.h"

#include "platform/text/Font.h"
#include "platform/text/FontFace.h"
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;

namespace {

class FontTest : public EngineFixture {};

TEST_F(FontTest, DefaultFontReadsDejaVuMetrics) {
    Font& font = *Font::Default();
    EXPECT_EQ(&font, Font::Default()) << "one default font per context";
    FontFace& face = font.Face(false);
    EXPECT_EQ(face.UnitsPerEm(), 2048);
    EXPECT_GT(face.Ascent(), 0);
    EXPECT_LT(face.Descent(), 0);
    // Descender is negative, so subtracting it adds the part below the baseline. The tolerance
    // allows for the line gap, converted from 2048 units per em to size 20.
    EXPECT_NEAR(font.LineHeight(20.0f), font.Ascender(20.0f) - font.Descender(20.0f),
                0.01f + 20.0f * face.LineGap() / 2048.0f);
    EXPECT_TRUE(face.HasGlyph(U'A'));
    EXPECT_TRUE(face.HasGlyph(U'\u2026')) << "the ellipsis must exist for overflow";
    EXPECT_NE(&font.Face(true), &face) << "bold comes from its own file";
    EXPECT_GT(font.Face(true).Glyph(U'm').advance, face.Glyph(U'm').advance);
}

TEST_F(FontTest, KerningPullsPairsTogether) {
    FontFace& face = Font::Default()->Face(false);
    // Kerning takes glyph indices, not characters, so both letters are looked up first.
    const int a = face.Glyph(U'A').glyphIndex;
    const int v = face.Glyph(U'V').glyphIndex;
    EXPECT_LT(face.Kerning(a, v), 0);
    EXPECT_EQ(face.Kerning(a, v), face.Kerning(a, v)) << "cached value is stable";
}

TEST_F(FontTest, BadFilesFailWithTheirName) {
    const std::filesystem::path notAFont = std::filesystem::temp_directory_path() / "fernix-not-a-font.ttf";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // font is read.
    std::ofstream(notAFont) << "definitely not a font";
    for (const std::string& file : {notAFont.string(), std::string("/nonexistent/font.ttf")}) {
        // Create accepts a bad path; the error comes from Face, when the file is needed. Create is
        // outside the try, so a throw from it would fail the test.
        Font* font = Font::Create(file);
        try {
            font->Face(false);
            ADD_FAILURE() << "no error for " << file;
        } catch (const FontError& error) {
            EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
        }
    }
    std::filesystem::remove(notAFont);
}

TEST_F(FontTest, AtlasBakesEachGlyphOnceAndGrowsWhenFull) {
    Font& font = *Font::Default();
    FontFace& face = font.Face(false);
    GlyphAtlas atlas(64);
    const int glyph = face.Glyph(U'W').glyphIndex;
    const AtlasGlyph first = atlas.Get(face, 0, glyph, 24);
    ASSERT_FALSE(first.empty);
    EXPECT_GT(first.quad.width, 10.0f);
    const auto version = atlas.Version();
    const AtlasGlyph again = atlas.Get(face, 0, glyph, 24);
    EXPECT_EQ(again.uv, first.uv);
    EXPECT_EQ(atlas.Version(), version) << "a cached glyph does not touch the texture";
    // A space has nothing to draw, so it is marked empty.
    EXPECT_TRUE(atlas.Get(face, 0, face.Glyph(U' ').glyphIndex, 24).empty);

    // Fill well past 64x64: the atlas grows and keeps what it has.
    for (char32_t c = U'A'; c <= U'Z'; ++c)
        atlas.Get(face, 0, face.Glyph(c).glyphIndex, 24);
    EXPECT_GT(atlas.Width() * atlas.Height(), 64 * 64);
    // Growing leaves the generation at 0; it goes up when the atlas starts over, as in the next
    // test.
    EXPECT_EQ(atlas.Generation(), 0u);
    // The uv values are fractions of the texture size, so after growth the glyph is fetched again
    // before its pixels are located. Its size on screen stays the same.
    const AtlasGlyph moved = atlas.Get(face, 0, glyph, 24);
    EXPECT_FLOAT_EQ(moved.quad.width, first.quad.width);
    // Coverage under the glyph's place holds ink.
    const int x = static_cast<int>(moved.uv.x * static_cast<float>(atlas.Width()));
    const int y = static_cast<int>(moved.uv.y * static_cast<float>(atlas.Height()));
    const int w = static_cast<int>(moved.quad.width);
    const int h = static_cast<int>(moved.quad.height);
    int inked = 0;
    // Coverage is stored row by row, one value per pixel, hence row * width + col. A value above
    // 128 counts as ink, and a tenth of the box must be inked.
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            inked += atlas.Coverage()[static_cast<std::size_t>(row * atlas.Width() + col)] > 128;
    EXPECT_GT(inked, w * h / 10);
}

TEST_F(FontTest, AtlasAtItsLargestSizeStartsOver) {
    FontFace& face = Font::Default()->Face(false);
    // The start size equals the largest size, so the atlas has no room to grow.
    GlyphAtlas atlas(64, 64);
    for (char32_t c = U'A'; c <= U'Z'; ++c)
        atlas.Get(face, 0, face.Glyph(c).glyphIndex, 30);
    EXPECT_EQ(atlas.Width(), 64);
    EXPECT_GT(atlas.Generation(), 0u);
    // The 26 letters do not fit together at this size, so after a restart only those baked since
    // then are held.
    EXPECT_LT(atlas.GlyphCount(), 26u);
}

} // namespace
