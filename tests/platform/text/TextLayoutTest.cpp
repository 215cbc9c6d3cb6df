/*
 * Checks the measuring and placing of styled text: widths, wrapping, alignment, overflow and
 * inline sprites. The helpers parse markup into runs and pass them to TextLayout, either for the
 * size alone or for placed lines, glyphs and sprites. Expected values are mostly built from other
 * measurements and from the font's line height, not from fixed pixel numbers, so the tests
 * describe relations between results.
 */
#include "../support/EngineFixture.h"

#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;

namespace {

class TextLayoutTest : public EngineFixture {
protected:
    std::vector<RichTextRun> Runs(const char* markup) {
        return RichText::Parse(markup, TextStyle{false, 20.0f, Color::white});
    }
    // A maxWidth of 0 means no limit, so lines then break only at newlines.
    Vector2 Measure(const char* markup, float maxWidth = 0.0f) {
        return TextLayout::Measure(font, Runs(markup), maxWidth);
    }
    TextLayoutResult Lay(const char* markup, TextLayoutSettings settings) {
        return TextLayout::Lay(font, Runs(markup), settings);
    }

    // Blanks produce no glyphs, so words come out joined: "alpha beta" reads "alphabeta".
    std::string Shown(const TextLayoutResult& result) {
        std::u32string text;
        for (const LaidOutGlyph& glyph : result.glyphs)
            text += glyph.codepoint;
        return Utf8::Encode(text);
    }

    // Initialised after the base fixture, whose context must exist before the default font is
    // asked for.
    Font& font = *Font::Default();
};

TEST_F(TextLayoutTest, WidthFollowsTheTextAndItsStyle) {
    const Vector2 short_ = Measure("Play");
    const Vector2 longer = Measure("Play again");
    EXPECT_GT(short_.x, 30.0f);
    EXPECT_GT(longer.x, short_.x + Measure(" again").x * 0.9f);
    EXPECT_NEAR(short_.y, font.LineHeight(20.0f), 0.01f);
    EXPECT_GT(Measure("<b>Play</b>").x, short_.x * 1.05f);
    const Vector2 big = Measure("<size=40>Play</size>");
    // Going from size 20 to 40 doubles width and height; the wider tolerance for x leaves room for
    // rounding of advances.
    EXPECT_NEAR(big.x, short_.x * 2.0f, 0.5f);
    EXPECT_NEAR(big.y, short_.y * 2.0f, 0.01f);
    EXPECT_NEAR(Measure("Play <size=40>x</size>").y, big.y, 0.01f) << "the tallest run sizes the line";
    EXPECT_LT(Measure("AV").x, Measure("A").x + Measure("V").x - 0.5f) << "kerning";
    EXPECT_EQ(Measure(""), Vector2::zero);
}

TEST_F(TextLayoutTest, WrapsAtBlanksAndInsideWordsTooWideForALine) {
    const float pair = Measure("one two").x;
    // The limit fits "one two" with 1 to spare, so "three" moves to a second line.
    const Vector2 wrapped = Measure("one two three", pair + 1.0f);
    // The blank at the break does not count, so the first line is as wide as "one two" alone.
    EXPECT_NEAR(wrapped.x, pair, 0.01f);
    EXPECT_NEAR(wrapped.y, 2.0f * font.LineHeight(20.0f), 0.01f);

    const float word = Measure("Skateboarding").x;
    // At 60% of its width the word needs two lines, with about 40% left for the second.
    const Vector2 cut = Measure("Skateboarding", word * 0.6f);
    EXPECT_NEAR(cut.y, 2.0f * font.LineHeight(20.0f), 0.01f) << "a too-long word is broken between letters";
    EXPECT_LE(cut.x, word * 0.6f + 0.01f);

    const Vector2 lines = Measure("a\n\nb");
    EXPECT_NEAR(lines.y, 3.0f * font.LineHeight(20.0f), 0.01f) << "an empty line keeps its height";
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInsideTheMargins) {
    const float width = Measure("Hi").x;
    const float line = font.LineHeight(20.0f);
    // h and v are the shares of free space placed to the left of and above the text: 0, a half or
    // 1.
    struct Case {
        TextAlignment alignment;
        float h, v;
    };
    for (const Case c : {Case{TextAlignment::TopLeft, 0, 0}, Case{TextAlignment::Top, 0.5f, 0},
                         Case{TextAlignment::Center, 0.5f, 0.5f}, Case{TextAlignment::Right, 1, 0.5f},
                         Case{TextAlignment::BottomLeft, 0, 1}, Case{TextAlignment::BottomRight, 1, 1}}) {
        TextLayoutSettings settings;
        settings.size = {200, 100};
        settings.margins = {10, 5, 20, 15}; // left, top, right, bottom
        settings.alignment = c.alignment;
        const TextLayoutResult result = Lay("Hi", settings);
        ASSERT_EQ(result.lines.size(), 1u);
        // The margins leave 200 - 10 - 20 = 170 across. The free part, 170 less the text width, is
        // shared out by h and starts after the left margin of 10.
        EXPECT_NEAR(result.lines[0].x, 10.0f + (170.0f - width) * c.h, 0.01f)
            << static_cast<int>(c.alignment);
        // Y points up, so the top line starts at 100 - 5 = 95 and moves down by a share of the
        // free height. The inner height is 100 - 5 - 15 = 80.
        EXPECT_NEAR(result.lines[0].top, 100.0f - 5.0f - (80.0f - line) * c.v, 0.01f)
            << static_cast<int>(c.alignment);
        // A glyph's box may begin slightly left of its pen position, hence the allowance of 2.
        EXPECT_GE(result.glyphs.front().quad.x, result.lines[0].x - 2.0f);
    }
}

TEST_F(TextLayoutTest, OverflowModesCutLinesThatDoNotFit) {
    const float line = font.LineHeight(20.0f);
    TextLayoutSettings settings;
    // Wide enough for "alpha beta" but not for "gamma delta", so the text wraps to three lines,
    // while the height has room for two and a half.
    settings.size = {Measure("alpha beta").x + 2.0f, line * 2.5f};
    const char* text = "alpha beta gamma delta";

    settings.overflow = TextOverflow::Overflow;
    const TextLayoutResult all = Lay(text, settings);
    EXPECT_EQ(all.lines.size(), 2u + 1u);
    EXPECT_FALSE(all.truncated);
    EXPECT_EQ(Shown(all), "alphabetagammadelta");

    settings.overflow = TextOverflow::Truncate;
    const TextLayoutResult cut = Lay(text, settings);
    // The third line fits only by half and is dropped whole.
    EXPECT_EQ(cut.lines.size(), 2u);
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(Shown(cut), "alphabetagamma");

    settings.overflow = TextOverflow::Ellipsis;
    settings.size.x = Measure("gamma").x + 1.0f;
    // The height now holds one line, so the ellipsis has to mark the cut on the first. Letters
    // give way where needed, as the line including the ellipsis must stay within the width.
    settings.size.y = line * 1.5f;
    const TextLayoutResult ellipsis = Lay(text, settings);
    ASSERT_EQ(ellipsis.lines.size(), 1u);
    // U+2026 is the three bytes E2 80 A6 in UTF-8, so the last byte is enough to recognise it.
    EXPECT_EQ(Shown(ellipsis).back(), '\xA6') << "ends with the UTF-8 of U+2026";
    EXPECT_LE(ellipsis.lines[0].width, settings.size.x + 0.01f);

    // The overflow mode is still Ellipsis from the step above. There is height for three lines,
    // but without wrapping the text stays on one.
    settings.wrapping = false;
    settings.size = {Measure("alpha").x, line * 3.0f};
    const TextLayoutResult single = Lay(text, settings);
    EXPECT_EQ(single.lines.size(), 1u);
    EXPECT_LE(single.lines[0].width, settings.size.x + 0.01f) << "without wrapping the line is cut in width";
}

TEST_F(TextLayoutTest, GlyphsCarryTheirRunsStyleAndSpritesTakeLineSizedRoom) {
    // Gives a known sprite an id and a width relative to its height. For an unknown name it
    // returns nothing, and the layout then leaves that sprite out.
    const InlineSpriteResolver sprites = [](const RichTextRun& run) -> std::optional<InlineSpriteInfo> {
        if (run.spriteName == "coin") return InlineSpriteInfo{7, 2.0f};
        return std::nullopt;
    };
    TextLayoutSettings settings;
    settings.size = {400, 100};
    const auto runs = Runs("<color=red>a</color><sprite name=\"coin\"><b>b</b><sprite name=\"missing\">");
    const TextLayoutResult result = TextLayout::Lay(font, runs, settings, sprites);
    // Only the two letters are glyphs; the coin goes into its own list.
    ASSERT_EQ(result.glyphs.size(), 2u);
    EXPECT_EQ(result.glyphs[0].color, Color::red);
    EXPECT_TRUE(result.glyphs[1].bold);
    ASSERT_EQ(result.sprites.size(), 1u);
    const LaidOutSprite& coin = result.sprites[0];
    EXPECT_EQ(coin.id, 7);
    // A sprite is as tall as the box from ascender to descender at its run's size, and the coin's
    // ratio of 2 makes it twice as wide.
    const float emBox = font.Ascender(20.0f) - font.Descender(20.0f);
    EXPECT_NEAR(coin.quad.height, emBox, 0.01f);
    EXPECT_NEAR(coin.quad.width, 2.0f * emBox, 0.01f);
    EXPECT_GT(result.glyphs[1].pen.x, coin.quad.XMax() - 0.01f) << "the sprite pushes the next glyph along";
    // The total is the two letters plus one coin, so the missing sprite takes up no width. Measure
    // needs the same resolver as Lay to reserve that room.
    EXPECT_NEAR(TextLayout::Measure(font, runs, 0, sprites).x,
                TextLayout::Measure(font, Runs("a<b>b</b>"), 0).x + 2.0f * emBox, 1.0f);
}

} // namespace
