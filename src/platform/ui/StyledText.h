#pragma once
// Text on a canvas with a real font: size, colour, nine alignments, margins, wrapping,
// overflow, optional automatic sizing, and rich-text tags (see RichText) with inline sprites
// from a sprite sheet. The text property keeps the raw string, tags included. Layout reads
// its preferred size: the unwrapped width and the height wrapped at the current width, margins
// included. Without a font asset it uses DejaVu Sans.

#include "platform/math/Vector4.h"
#include "platform/objects/Ref.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"

#include <optional>
#include <string>

namespace Fernix::Platform {

class Font;
class SpriteAtlas;

class StyledText : public Graphic, public ILayoutElement {
    FERNIX_REFLECTED(StyledText)
public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    Font* GetFont() const;
    void SetFont(Font* font);
    SpriteAtlas* GetSpriteAsset() const;
    void SetSpriteAsset(SpriteAtlas* sprites);
    void SetFontSize(float size);
    void SetBold(bool bold);
    TextAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment);
    // Left, top, right, bottom.
    void SetMargin(Vector4 margin);
    TextOverflow Overflow() const { return m_overflow; }
    void SetWrapping(bool wrapping);
    void SetRichText(bool richText);
    // Picks the largest size in [min, max] whose text fits the rectangle.
    void SetAutoSize(bool autoSize);
    void SetFontSizeRange(float minimum, float maximum);

    // The size the text is laid out at (the automatic size when that is on).
    float EffectiveFontSize() const;
    // The text laid out in the current rectangle, in box coordinates (origin at the
    // rectangle's lower-left corner).
    const TextLayoutResult& Layout() const;
    // The text's size at a given wrapping width (0: no wrapping), margins included.
    Vector2 GetPreferredValues(float width) const;

    void PopulateMesh(std::vector<UiMeshPart>& parts) const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }
    int LayoutPriority() const override { return 0; }

    void OnCanvasUpdate() override;

    static void Describe(TypeBuilder<StyledText>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();
    void Validate() const;
    Font* UsableFont() const;
    const std::vector<RichTextRun>& Runs(float fontSize) const;
    InlineSpriteResolver SpriteResolver() const;
    Vector2 Measure(float fontSize, float wrapWidth) const;
    float FitFontSize(Vector2 box) const;
    Vector2 BoxSize() const;
    float MeasuringFontSize() const { return m_autoSize ? m_fontSizeMax : m_fontSize; }
    void AddGlyphs(Font& font, std::vector<UiMeshPart>& parts) const;
    void AddOutline(UiMesh& mesh, const Rect& quad, const Rect& uv, float alpha) const;
    void AddSprites(std::vector<UiMeshPart>& parts) const;

    std::string m_text;
    Ref<Font> m_font;
    Ref<SpriteAtlas> m_spriteAsset;
    float m_fontSize = 36.0f;
    bool m_bold = false;
    TextAlignment m_alignment = TextAlignment::TopLeft;
    Vector4 m_margin;
    TextOverflow m_overflow = TextOverflow::Overflow;
    bool m_wrapping = true;
    bool m_richText = true;
    bool m_autoSize = false;
    float m_fontSizeMin = 18.0f;
    float m_fontSizeMax = 72.0f;
    // A ring of `outlineWidth` units in `outlineColor` drawn behind the glyphs (0: none), so light
    // text stays legible over light backgrounds; it fades with the text.
    Color m_outlineColor = Color::black;
    float m_outlineWidth = 0.0f;

    // Derived values, rebuilt when a setting changes.
    struct Cached {
        std::uint64_t version = ~0ull;
        float runsSize = -1.0f;
        std::vector<RichTextRun> runs;
        std::optional<float> preferredWidth;
        float heightForWidth = -1.0f;
        float preferredHeight = 0.0f;
        Vector2 layoutBox{-1.0f, -1.0f};
        float fittedSize = 0.0f;
        TextLayoutResult layout;
        float watchedWidth = -1.0f;
    };
    mutable Cached m_cache;
    std::uint64_t m_version = 0;
    mutable bool m_fontFailed = false;
};

void Describe(TypeBuilder<TextAlignment>& t);
void Describe(TypeBuilder<TextOverflow>& t);

} // namespace Fernix::Platform
