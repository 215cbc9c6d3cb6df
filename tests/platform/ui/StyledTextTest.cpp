/*
 * Builds StyledText labels on the fixture's canvas and checks the quads, colours, sizes and log
 * lines they give. A label comes from MakeText, is changed through its setters, and is then read
 * either through Parts, which asks for its mesh, or through its preferred and laid-out sizes.
 * Quads are read as four vertices in a row with opposite corners at 0 and 2, so vertex 4 starts
 * the second visible glyph. Glyphs come in the first mesh part and inline sprites in a second one.
 */
#include "UiFixture.h"

#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/StyledText.h"
#include "platform/ui/Texture2D.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::UiFixture;

namespace {

class StyledTextTest : public UiFixture {
protected:
    // Make keeps both anchors at the canvas centre, so the size delta given here is the box's real
    // size; the auto-size test depends on that. The sprite test repeats the font size 24 in its
    // expected height, so the two must change together.
    StyledText& MakeText(const std::string& text, Vector2 size = {400, 100}) {
        auto* label = Add<StyledText>(Make("label", nullptr, size));
        label->SetFontSize(24);
        label->SetText(text);
        return *label;
    }

    // The vector is a snapshot of the label at the time of the call: after a setter, call this
    // again instead of reusing an older result.
    static std::vector<UiMeshPart> Parts(const StyledText& text) {
        std::vector<UiMeshPart> parts;
        text.PopulateMesh(parts);
        return parts;
    }
};

TEST_F(StyledTextTest, KeepsTheMarkupAndDrawsOneQuadPerVisibleGlyph) {
    StyledText& text = MakeText("<b>Go</b> <color=red>on!</color>");
    EXPECT_EQ(text.Text(), "<b>Go</b> <color=red>on!</color>");
    const auto parts = Parts(text);
    ASSERT_EQ(parts.size(), 1u);
    const UiMeshPart& glyphs = parts[0];
    EXPECT_EQ(glyphs.glyphs, &text.GetFont()->Atlas());
    EXPECT_EQ(glyphs.mesh.vertices.size(), 5u * 4u) << "G, o, o, n, ! - the blank draws nothing";
    const Rect box = text.GetRectTransform()->GetRect();
    for (const UiVertex& v : glyphs.mesh.vertices) {
        // One unit of slack is left at the box edges. The y axis points up, so YMax is the top.
        EXPECT_GE(v.position.x, box.XMin() - 1);
        EXPECT_LE(v.position.y, box.YMax() + 1) << "top-left alignment keeps the text inside the top edge";
    }
    // Atlas rows run top down: a glyph's top vertices have the smaller v.
    EXPECT_LT(glyphs.mesh.vertices[1].uv.y, glyphs.mesh.vertices[0].uv.y);
    EXPECT_GT(text.GetFont()->Atlas().GlyphCount(), 0u);
}

TEST_F(StyledTextTest, TagColoursKeepTheirHueAndTakeTheTextsAlpha) {
    StyledText& text = MakeText("a<color=red>b</color>");
    text.SetColor({0, 0, 0, 0.5f});
    const std::vector<UiMeshPart> parts = Parts(text);
    const UiMesh& mesh = parts[0].mesh;
    EXPECT_EQ(mesh.vertices[0].color, Color(0, 0, 0, 0.5f));
    // Vertices 0 to 3 belong to the a and 4 to 7 to the b: the tag gives the red, SetColor the
    // 0.5.
    EXPECT_EQ(mesh.vertices[4].color, Color(1, 0, 0, 0.5f));
}

TEST_F(StyledTextTest, PreferredSizeComesFromTheFontWithMargins) {
    StyledText& text = MakeText("Score");
    const float width = text.PreferredWidth();
    // The first and third values are the horizontal margins, 5 + 7 = 12.
    text.SetMargin({5, 0, 7, 0});
    EXPECT_NEAR(text.PreferredWidth(), width + 12, 0.01f);
    text.SetBold(true);
    EXPECT_GT(text.PreferredWidth(), width + 12 + 2);
    text.SetFontSize(48);
    EXPECT_NEAR(text.PreferredHeight(), Font::Default()->LineHeight(48), 0.01f);
    EXPECT_NEAR(text.GetPreferredValues(0).x, text.PreferredWidth(), 0.01f);
}

TEST_F(StyledTextTest, AutoSizePicksTheLargestSizeThatFits) {
    StyledText& text = MakeText("A headline that has to fit", {200, 60});
    text.SetWrapping(false);
    text.SetAutoSize(true);
    text.SetFontSizeRange(10, 60);
    const float size = text.EffectiveFontSize();
    // Strict bounds show that the size was not clamped to either end of the range; a clamped size
    // would make the 1.2 ratio below meaningless.
    EXPECT_GT(size, 10.0f);
    EXPECT_LT(size, 60.0f);
    EXPECT_LE(text.Layout().contentSize.x, 200.01f);
    StyledText& wider = MakeText("A headline that has to fit", {200 * 1.2f, 60});
    wider.SetWrapping(false);
    wider.SetAutoSize(true);
    wider.SetFontSizeRange(10, 60);
    EXPECT_NEAR(wider.EffectiveFontSize(), size * 1.2f, size * 0.03f)
        << "width-bound: the size scales with the box";
}

TEST_F(StyledTextTest, InlineSpritesDrawFromTheSheet) {
    Texture2D* sheet = Texture2D::Create(64, 32, "sheet");
    SpriteAtlas* sprites =
        SpriteAtlas::Create(sheet, {{"normal_sprite", {0, 0, 32, 32}, {0.5f, 0.5f}, {}},
                                    {"premium_sprite", {32, 0, 32, 32}, {0.5f, 0.5f}, {}}});
    StyledText& text = MakeText("<sprite name=\"premium_sprite\"> 250");
    text.SetSpriteAsset(sprites);
    const auto parts = Parts(text);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].mesh.vertices.size(), 3u * 4u);
    const UiMeshPart& sprite = parts[1];
    EXPECT_EQ(sprite.texture, sheet);
    // The premium sprite starts at x = 32 of a 64 wide sheet, so u runs from 32 / 64 = 0.5 to 1
    // and v over the full height.
    EXPECT_EQ(sprite.mesh.vertices[0].uv, Vector2(0.5f, 0));
    EXPECT_EQ(sprite.mesh.vertices[2].uv, Vector2(1, 1));
    const Rect quad =
        Rect::MinMaxRect(sprite.mesh.vertices[0].position.x, sprite.mesh.vertices[0].position.y,
                         sprite.mesh.vertices[2].position.x, sprite.mesh.vertices[2].position.y);
    EXPECT_NEAR(quad.width, quad.height, 0.01f) << "a square sprite";
    EXPECT_NEAR(quad.height, Font::Default()->Ascender(24) - Font::Default()->Descender(24), 0.01f);
    EXPECT_GT(text.PreferredWidth(), MakeText(" 250").PreferredWidth() + quad.width - 0.5f);
}

TEST_F(StyledTextTest, AnInlineSpriteFollowsTheTextsAlphaAfterItWasLaidOutDuringAFade) {
    Texture2D* sheet = Texture2D::Create(32, 32, "sheet");
    SpriteAtlas* sprites = SpriteAtlas::Create(sheet, {{"normal_sprite", {0, 0, 32, 32}, {0.5f, 0.5f}, {}}});
    StyledText& text = MakeText("<sprite name=\"normal_sprite\"> 250");
    text.SetSpriteAsset(sprites);
    // Alpha 0 comes first on purpose: the sprite part must exist even when invisible, and a colour
    // kept from that first layout would fail the later rounds.
    for (const float alpha : {0.0f, 0.5f, 1.0f}) {
        text.SetColor({1, 1, 1, alpha});
        const auto parts = Parts(text);
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_FLOAT_EQ(parts[1].mesh.vertices[0].color.a, alpha) << "faded in from 0";
    }
}

TEST_F(StyledTextTest, AnUnusableFontLogsOnceAndShowsNothing) {
    StyledText& text = MakeText("Hello");
    text.SetFont(Font::Create("/nonexistent/missing.ttf"));
    EXPECT_EQ(text.PreferredWidth(), 0.0f);
    EXPECT_TRUE(Parts(text).empty());
    Frames(2);
    int errors = 0;
    // The width query, the mesh and two frames all had a chance to log the missing file by now;
    // the sum must still be one.
    for (const LogLine& line : log.Lines())
        errors += line.text.find("missing.ttf") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

} // namespace
