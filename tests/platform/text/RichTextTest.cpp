/*
 * Checks how markup is split into runs of text with one style and into sprites. Describe turns the
 * parsed runs into a short string, so a table of markup and expected pictures covers the tag
 * rules. Two separate tests cover parsing with tags turned off and a base style that is already
 * bold. No engine is needed, as the parser works on strings and styles alone.
 */
#include "platform/text/RichText.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

using namespace Fernix::Platform;

namespace {

// A compact picture of the runs: text runs as [text|b|size|#rrggbb], sprites as {name} or {#N}.
std::string Describe(const std::vector<RichTextRun>& runs) {
    std::string out;
    for (const RichTextRun& run : runs) {
        if (run.kind == RichTextRun::Kind::Sprite) {
            // The index is shown only when the sprite has no name.
            out += run.spriteName.empty() ? "{#" + std::to_string(run.spriteIndex) + "}"
                                          : "{" + run.spriteName + "}";
            continue;
        }
        // The size is cut to a whole number and the colour is shown without its alpha, so the
        // picture does not reveal differences in either.
        out += "[" + Utf8::Encode(run.text) + (run.style.bold ? "|b" : "") + "|" +
               std::to_string(static_cast<int>(run.style.size)) + "|#" + run.style.color.ToHtmlRGB() + "]";
    }
    return out;
}

struct ParseCase {
    const char* markup;
    const char* runs;
    // GoogleTest finds this function by argument type and prints the markup for a case instead of
    // its raw bytes.
    friend void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.markup; }
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns) {
    // Text outside any tag takes this style, so it appears as "|20|#FFFFFF" in the expected
    // pictures.
    const TextStyle base{false, 20.0f, Color::white};
    EXPECT_EQ(Describe(RichText::Parse(GetParam().markup, base)), GetParam().runs) << GetParam().markup;
}

// Relative sizes use the base: 150% of 20 is 30. A closing tag ends the latest open tag of its own
// kind, so </b> may come before </size>, and a nested colour returns to the outer one. A closing
// tag with nothing to close disappears. Unknown tags, bad values and unfinished tags stay as text
// and join the text around them, so "<size=big>x" is one run.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    ::testing::Values(
        ParseCase{"plain", "[plain|20|#FFFFFF]"},
        ParseCase{"a<b>bold</b>c", "[a|20|#FFFFFF][bold|b|20|#FFFFFF][c|20|#FFFFFF]"},
        ParseCase{"<B>x</B>", "[x|b|20|#FFFFFF]"},
        ParseCase{"<size=30>big</size>n", "[big|30|#FFFFFF][n|20|#FFFFFF]"},
        ParseCase{"<size=150%>x", "[x|30|#FFFFFF]"},
        ParseCase{"<color=red>r<color=#00FF00>g</color>r</color>w",
                  "[r|20|#FF0000][g|20|#00FF00][r|20|#FF0000][w|20|#FFFFFF]"},
        ParseCase{"<color=\"blue\">q", "[q|20|#0000FF]"},
        ParseCase{"<b><size=10>x</b>y</size>z", "[x|b|10|#FFFFFF][y|10|#FFFFFF][z|20|#FFFFFF]"},
        ParseCase{"</b></size></color>after", "[after|20|#FFFFFF]"},
        ParseCase{"<i>x</i>", "[<i>x</i>|20|#FFFFFF]"}, ParseCase{"<size=big>x", "[<size=big>x|20|#FFFFFF]"},
        ParseCase{"<size=nan>x<size=99999>", "[<size=nan>x<size=99999>|20|#FFFFFF]"},
        ParseCase{"<color=nocolour>x", "[<color=nocolour>x|20|#FFFFFF]"},
        ParseCase{"1 < 2 <b>x", "[1 < 2 |20|#FFFFFF][x|b|20|#FFFFFF]"},
        ParseCase{"a <<b>b", "[a <|20|#FFFFFF][b|b|20|#FFFFFF]"},
        ParseCase{"open <b", "[open <b|20|#FFFFFF]"},
        ParseCase{"<sprite name=\"premium_sprite\"> 5", "{premium_sprite}[ 5|20|#FFFFFF]"},
        ParseCase{"<sprite=3>x<sprite index=1>", "{#3}[x|20|#FFFFFF]{#1}"},
        ParseCase{"<sprite=-1><sprite name=\"\">", "[<sprite=-1><sprite name=\"\">|20|#FFFFFF]"},
        ParseCase{"<b>Credits</b>\n <size=20><b>Art</b> Ann</size>",
                  "[Credits|b|20|#FFFFFF][\n |20|#FFFFFF][Art|b|20|#FFFFFF][ Ann|20|#FFFFFF]"}));

TEST(RichText, WithoutRichTextEveryTagIsText) {
    const auto runs = RichText::Parse("<b>x</b>", TextStyle{}, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(Utf8::Encode(runs[0].text), "<b>x</b>");
    EXPECT_FALSE(runs[0].style.bold);
}

TEST(RichText, BaseBoldStaysOnPastClosingTags) {
    const auto runs = RichText::Parse("a</b>b", TextStyle{true, 10.0f, Color::black});
    // The </b> has nothing to close and is dropped. The style is the same on both sides, so "a"
    // and "b" form a single run.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].style.bold);
}

} // namespace
