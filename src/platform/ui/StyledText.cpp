/*
 * Turns a string with optional rich-text tags into glyph and sprite meshes, and reports the
 * preferred size that layout asks for. Setters that change something call Changed, which raises a
 * version number; the const queries call Validate, which drops the cached runs, sizes and layout
 * once that number has moved. From there text goes through UsableFont and Runs into TextLayout,
 * either to be measured or to be laid out, and PopulateMesh builds quads from the laid-out result.
 * A new setting that affects layout must also go through Changed, or stale results stay in use.
 */
#include "platform/ui/StyledText.h"

#include "platform/log/Log.h"
#include "platform/reflection/MathTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Font.h"
#include "platform/text/FontFace.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace Fernix::Platform {

namespace {

// Tolerance in the rectangle's units: text needing 100.005 in a width of 100 still counts as
// fitting, so small rounding differences don't reject a size.
constexpr float kFitSlack = 0.01f;
constexpr float kLargestBakedSize = 512.0f; // larger glyphs are drawn scaled up from this size
constexpr int kFitSteps = 12;

} // namespace

void Describe(TypeBuilder<TextAlignment>& t) {
    t.Name("TextAlignment");
    t.Value("TopLeft", TextAlignment::TopLeft)
        .Value("Top", TextAlignment::Top)
        .Value("TopRight", TextAlignment::TopRight);
    t.Value("Left", TextAlignment::Left)
        .Value("Center", TextAlignment::Center)
        .Value("Right", TextAlignment::Right);
    t.Value("BottomLeft", TextAlignment::BottomLeft).Value("Bottom", TextAlignment::Bottom);
    t.Value("BottomRight", TextAlignment::BottomRight);
}

void Describe(TypeBuilder<TextOverflow>& t) {
    t.Name("TextOverflow");
    t.Value("Overflow", TextOverflow::Overflow)
        .Value("Ellipsis", TextOverflow::Ellipsis)
        .Value("Truncate", TextOverflow::Truncate);
}

// The cache, the version and the font failure flag are left out because they are derived or
// run-time state.
void StyledText::Describe(TypeBuilder<StyledText>& t) {
    t.Name("StyledText").Base<Graphic>();
    t.Field("text", &StyledText::m_text);
    t.Field("font", &StyledText::m_font);
    t.Field("spriteAsset", &StyledText::m_spriteAsset);
    t.Field("fontSize", &StyledText::m_fontSize);
    t.Field("bold", &StyledText::m_bold);
    t.Field("alignment", &StyledText::m_alignment);
    t.Field("margin", &StyledText::m_margin);
    t.Field("overflow", &StyledText::m_overflow);
    t.Field("wrapping", &StyledText::m_wrapping);
    t.Field("richText", &StyledText::m_richText);
    t.Field("autoSize", &StyledText::m_autoSize);
    t.Field("fontSizeMin", &StyledText::m_fontSizeMin);
    t.Field("fontSizeMax", &StyledText::m_fontSizeMax);
    t.Field("outlineColor", &StyledText::m_outlineColor);
    t.Field("outlineWidth", &StyledText::m_outlineWidth);
}

void StyledText::OnEnable() {
    // Paired with RemoveWatcher in OnDisable; the registry is handed this object itself, so the
    // two calls must stay balanced.
    CanvasUpdateRegistry::AddWatcher(*this);
    SetLayoutDirty();
}

void StyledText::OnDisable() {
    Graphic::OnDisable();
    CanvasUpdateRegistry::RemoveWatcher(*this);
    SetLayoutDirty();
}

// A wrapped text's height follows its width, which its parents may change at any time.
void StyledText::OnCanvasUpdate() {
    const RectTransform* rect = GetRectTransform();
    if (!rect || !m_wrapping) return;
    const float width = rect->GetRect().width;
    // PreferredHeight stores the width it used in the same field, so a width that layout has
    // already seen doesn't dirty the layout again.
    if (width == m_cache.watchedWidth) return;
    m_cache.watchedWidth = width;
    SetLayoutDirty();
}

// Nothing is recomputed here. The next query notices the new version, so several setters in a row
// cost one rebuild.
void StyledText::Changed() {
    ++m_version;
    SetLayoutDirty();
}

void StyledText::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    Changed();
}

Font* StyledText::GetFont() const {
    return m_font ? m_font.Get() : Font::Default();
}

void StyledText::SetFont(Font* font) {
    m_font = font;
    // Gives the font a fresh try, even when the same one is set again; otherwise UsableFont would
    // go on returning null.
    m_fontFailed = false;
    Changed();
}

SpriteAtlas* StyledText::GetSpriteAsset() const {
    return m_spriteAsset.Get();
}

void StyledText::SetSpriteAsset(SpriteAtlas* sprites) {
    m_spriteAsset = sprites;
    Changed();
}

void StyledText::SetFontSize(float size) {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (size == m_fontSize || !(size > 0.0f)) return;
    m_fontSize = size;
    Changed();
}

void StyledText::SetBold(bool bold) {
    if (bold == m_bold) return;
    m_bold = bold;
    Changed();
}

void StyledText::SetAlignment(TextAlignment alignment) {
    m_alignment = alignment;
    Changed();
}

void StyledText::SetMargin(Vector4 margin) {
    m_margin = margin;
    Changed();
}

void StyledText::SetWrapping(bool wrapping) {
    if (wrapping == m_wrapping) return;
    m_wrapping = wrapping;
    Changed();
}

void StyledText::SetRichText(bool richText) {
    if (richText == m_richText) return;
    m_richText = richText;
    Changed();
}

void StyledText::SetAutoSize(bool autoSize) {
    if (autoSize == m_autoSize) return;
    m_autoSize = autoSize;
    Changed();
}

void StyledText::SetFontSizeRange(float minimum, float maximum) {
    // Equal bounds are accepted and pin the automatic size to that value. A refused range leaves
    // the previous one in place.
    if (!(minimum > 0.0f) || maximum < minimum) {
        Log::Error("A font size range needs 0 < minimum <= maximum; [" + std::to_string(minimum) + ", " +
                   std::to_string(maximum) + "] is ignored");
        return;
    }
    m_fontSizeMin = minimum;
    m_fontSizeMax = maximum;
    Changed();
}

// Has to run before any cached value is read. The cache starts with version ~0 while the text
// starts at 0, so the first call resets it too.
void StyledText::Validate() const {
    if (m_cache.version == m_version) return;
    // The watched width outlives the reset because it records what layout has seen, not something
    // derived from the settings. Falling back to -1 would make OnCanvasUpdate report a width
    // change that never happened.
    const float watched = m_cache.watchedWidth;
    m_cache = Cached{};
    m_cache.version = m_version;
    m_cache.watchedWidth = watched;
}

// Both faces are opened up front, so layout itself never meets a broken file.
Font* StyledText::UsableFont() const {
    // The failure is remembered, so a broken font is logged once and not at every measurement.
    if (m_fontFailed) return nullptr;
    Font* font = GetFont();
    try {
        font->Face(false);
        font->Face(true);
        return font;
    } catch (const FontError& error) {
        m_fontFailed = true;
        Log::Error("The text on '" + GetGameObject()->Name() + "' cannot use its font: " + error.what());
        return nullptr;
    }
}

// The runs are cached across colour changes, so they carry an opaque base: the text's own alpha (a
// fade) is applied when the mesh is made, not frozen at the moment the text was first laid out.
const std::vector<RichTextRun>& StyledText::Runs(float fontSize) const {
    Validate();
    // The cache holds runs for a single size. A call with another size replaces them, so a
    // returned reference must not be kept across such a call.
    if (m_cache.runsSize != fontSize) {
        const Color colour = GetColor();
        const Color opaque{colour.r, colour.g, colour.b, 1.0f};
        m_cache.runs = RichText::Parse(m_text, TextStyle{m_bold, fontSize, opaque, false}, m_richText);
        m_cache.runsSize = fontSize;
    }
    return m_cache.runs;
}

InlineSpriteResolver StyledText::SpriteResolver() const {
    SpriteAtlas* atlas = m_spriteAsset.Get();
    if (!atlas) return {};
    // The resolver captures the bare atlas pointer and is meant for immediate use, as in Measure
    // and Layout.
    return [atlas](const RichTextRun& run) -> std::optional<InlineSpriteInfo> {
        // A name takes precedence over an index. An unknown name gives -1, for which the atlas has
        // no sprite, so the run resolves to nothing.
        const int index = run.spriteName.empty() ? run.spriteIndex : atlas->IndexOf(run.spriteName);
        const Sprite* sprite = atlas->GetSprite(index);
        if (!sprite) return std::nullopt;
        const Rect rect = sprite->TextureRect();
        // The second value is width over height: a 64 by 32 sprite gives 2. A rectangle without
        // height counts as square, which avoids a division by zero.
        return InlineSpriteInfo{index, rect.height > 0.0f ? rect.width / rect.height : 1.0f};
    };
}

Vector2 StyledText::Measure(float fontSize, float wrapWidth) const {
    Font* font = UsableFont();
    return font ? TextLayout::Measure(*font, Runs(fontSize), wrapWidth, SpriteResolver()) : Vector2::zero;
}

Vector2 StyledText::GetPreferredValues(float width) const {
    // With side margins of 10 each, a width of 200 wraps at 180. Margins wider than the whole
    // width leave 0.001 rather than 0, because 0 would turn wrapping off.
    const float wrap = width > 0.0f ? std::max(width - m_margin.x - m_margin.z, 0.001f) : 0.0f;
    // With automatic sizing this measures at the maximum size, so the preferred size doesn't
    // depend on the size fitted to the current rectangle.
    return Measure(MeasuringFontSize(), wrap) + Vector2(m_margin.x + m_margin.z, m_margin.y + m_margin.w);
}

float StyledText::PreferredWidth() const {
    Validate();
    // The unwrapped width doesn't depend on the rectangle, so one measurement lasts until a
    // setting changes.
    if (!m_cache.preferredWidth) m_cache.preferredWidth = GetPreferredValues(0.0f).x;
    return *m_cache.preferredWidth;
}

float StyledText::PreferredHeight() const {
    Validate();
    const RectTransform* rect = GetRectTransform();
    // Without wrapping the key stays 0, so resizing the rectangle doesn't cause a new measurement.
    // The cached key starts at -1, which lets the first request through even for 0.
    const float width = m_wrapping && rect ? rect->GetRect().width : 0.0f;
    if (width != m_cache.heightForWidth) {
        m_cache.preferredHeight = GetPreferredValues(width).y;
        m_cache.heightForWidth = width;
    }
    if (rect) m_cache.watchedWidth = rect->GetRect().width; // layout has seen this width
    return m_cache.preferredHeight;
}

Vector2 StyledText::BoxSize() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect().Size() : Vector2::zero;
}

// Tries the maximum first, then the minimum, and searches between them only when the first fails
// and the second fits. Text too large even at the minimum gets the minimum and is left to the
// overflow mode.
float StyledText::FitFontSize(Vector2 box) const {
    const Vector2 available{box.x - m_margin.x - m_margin.z, box.y - m_margin.y - m_margin.w};
    const auto fits = [&](float size) {
        const Vector2 needed = Measure(size, m_wrapping ? std::max(available.x, 0.001f) : 0.0f);
        return needed.x <= available.x + kFitSlack && needed.y <= available.y + kFitSlack;
    };
    if (fits(m_fontSizeMax)) return m_fontSizeMax;
    float low = m_fontSizeMin;
    float high = m_fontSizeMax;
    if (!fits(low)) return low;
    // Throughout the search low is a size that fits and high one that doesn't, which is why low is
    // returned. Between 18 and 72 the first try is 45; if it fits, the next is 58.5, otherwise
    // 31.5.
    for (int i = 0; i < kFitSteps; ++i) {
        const float middle = (low + high) / 2.0f;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

float StyledText::EffectiveFontSize() const {
    if (!m_autoSize) return m_fontSize;
    // Called for its side effect: it brings fittedSize up to date for the current rectangle.
    Layout();
    return m_cache.fittedSize;
}

const TextLayoutResult& StyledText::Layout() const {
    Validate();
    const Vector2 box = BoxSize();
    // The box is the only key needed besides the version, since Validate puts it back to (-1, -1)
    // after a settings change.
    if (box.x == m_cache.layoutBox.x && box.y == m_cache.layoutBox.y) return m_cache.layout;
    m_cache.layoutBox = box;
    // The size has to be settled before the runs are requested below, because fitting leaves the
    // runs of its last trial size in the cache.
    m_cache.fittedSize = m_autoSize ? FitFontSize(box) : m_fontSize;
    Font* font = UsableFont();
    if (!font) {
        m_cache.layout = TextLayoutResult{};
        return m_cache.layout;
    }
    const TextLayoutSettings settings{box, m_margin, m_alignment, m_wrapping, m_overflow};
    m_cache.layout = TextLayout::Lay(*font, Runs(m_cache.fittedSize), settings, SpriteResolver());
    return m_cache.layout;
}

void StyledText::PopulateMesh(std::vector<UiMeshPart>& parts) const {
    Font* font = UsableFont();
    // AddGlyphs and AddSprites use the rectangle without checking it and rely on this test.
    // Without a usable font the inline sprites are not drawn either.
    if (!font || !GetRectTransform()) return;
    AddGlyphs(*font, parts);
    AddSprites(parts);
}

// Eight copies of the glyph round it; the text's own quad then covers their middle.
void StyledText::AddOutline(UiMesh& mesh, const Rect& quad, const Rect& uv, float alpha) const {
    if (m_outlineWidth <= 0.0f || m_outlineColor.a <= 0.0f) return;
    Color color = m_outlineColor;
    color.a *= alpha;
    // 0.7071 is about 1/√2 and puts the diagonal copies at the same distance as the straight ones:
    // a width of 2 moves them by about 1.414 on each axis.
    const float diagonal = m_outlineWidth * 0.7071f;
    const Vector2 offsets[] = {{m_outlineWidth, 0},  {-m_outlineWidth, 0},  {0, m_outlineWidth},
                               {0, -m_outlineWidth}, {diagonal, diagonal},  {diagonal, -diagonal},
                               {-diagonal, diagonal}, {-diagonal, -diagonal}};
    for (const Vector2 offset : offsets)
        mesh.AddQuad(Rect(quad.x + offset.x, quad.y + offset.y, quad.width, quad.height), uv, color);
}

// Glyphs are baked at the size they take on screen, so they stay sharp under the canvas scale.
void StyledText::AddGlyphs(Font& font, std::vector<UiMeshPart>& parts) const {
    const TextLayoutResult& layout = Layout();
    const Canvas* canvas = GetCanvas();
    const float scale = canvas ? canvas->RootCanvas()->ScaleFactor() : 1.0f;
    const Vector2 origin = GetRectTransform()->GetRect().Position();
    const Color base = DrawColor();
    const float alpha = GetColor().a * CanvasGroup::AlphaAt(*GetGameObject());
    GlyphAtlas& atlas = font.Atlas();
    for (int attempt = 0; attempt < 2; ++attempt) { // an atlas that starts over invalidates earlier glyphs
        // Compared again after the loop. If the atlas started over in between, quads already
        // collected may point at replaced glyphs, so the part is discarded; a part is handed over
        // only after a pass with an unchanged generation.
        const std::uint64_t generation = atlas.Generation();
        UiMeshPart part;
        part.glyphs = &atlas;
        for (const LaidOutGlyph& glyph : layout.glyphs) {
            // Size 36 at a canvas scale of 1.5 bakes 54 pixels. The lower bound of 1 keeps the
            // division for k valid.
            const int pixels =
                static_cast<int>(std::lround(std::clamp(glyph.fontSize * scale, 1.0f, kLargestBakedSize)));
            // When the font has no bold face, bold glyphs are requested under the same style key,
            // 0, as regular ones.
            const AtlasGlyph baked = atlas.Get(
                font.Face(glyph.bold), glyph.bold && font.HasBoldFace() ? 1 : 0, glyph.glyphIndex, pixels);
            // Skipping the quad doesn't close the gap, since each pen position already comes from
            // the layout.
            if (baked.empty) continue;
            // Converts baked pixels back to canvas units: 36 / 54 shrinks the quad by a third.
            // Size 400 at scale 2 is capped at 512 pixels, and k becomes about 0.78.
            const float k = glyph.fontSize / static_cast<float>(pixels);
            const Rect quad(origin.x + glyph.pen.x + baked.quad.x * k,
                            origin.y + glyph.pen.y + baked.quad.y * k, baked.quad.width * k,
                            baked.quad.height * k);
            // Atlas rows run top down: the glyph's top edge has the smaller v.
            const Rect uv(baked.uv.x, baked.uv.y + baked.uv.height, baked.uv.width, -baked.uv.height);
            Color color = base;
            // Such a colour replaces the base, so the tint, the text's own alpha and the canvas
            // group alpha have to be applied to it here.
            if (glyph.hasColor) {
                color = glyph.color * Tint();
                color.a *= alpha;
            }
            // Goes in before the glyph's own quad, because later quads in a mesh are drawn over
            // earlier ones.
            AddOutline(part.mesh, quad, uv, color.a);
            part.mesh.AddQuad(quad, uv, color);
        }
        if (atlas.Generation() == generation) {
            if (!part.mesh.indices.empty()) parts.push_back(std::move(part));
            return;
        }
    }
}

void StyledText::AddSprites(std::vector<UiMeshPart>& parts) const {
    SpriteAtlas* atlas = m_spriteAsset.Get();
    if (!atlas) return;
    const Vector2 origin = GetRectTransform()->GetRect().Position();
    const float alpha = GetColor().a * CanvasGroup::AlphaAt(*GetGameObject());
    for (const LaidOutSprite& placed : Layout().sprites) {
        const Sprite* sprite = atlas->GetSprite(placed.id);
        if (!sprite) continue;
        // Each sprite gets a part of its own, with its texture set on it, separate from the glyph
        // part that refers to the glyph atlas.
        UiMeshPart part;
        part.texture = sprite->GetTexture();
        Color color = Tint();
        // Only the alpha of the surrounding text colour is used, so a sprite within red text keeps
        // its own colours. An alpha of 0.5 there and a text fade of 0.5 multiply to 0.25.
        color.a *= placed.color.a * alpha;
        part.mesh.AddQuad(Rect(origin + placed.quad.Position(), placed.quad.Size()), sprite->Uv(), color);
        parts.push_back(std::move(part));
    }
}

} // namespace Fernix::Platform
