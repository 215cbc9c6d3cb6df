/*
 * Applies the UI settings' default look to a text when it wakes and runs its two optional looping
 * animations. Each loop is a there-and-back sequence that starts itself again from its completion
 * handler, with the fading and moving flags keeping a second copy from starting meanwhile. Missing
 * UI settings leave the colour, font and sprite sheet untouched.
 */
#include "ui/text/UIText.h"

#include "platform/text/Font.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteAtlas.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"

#include <memory>

namespace Fernix::UI {

namespace {

constexpr float kFadedAlpha = 0.6f;
constexpr float kFadeSeconds = 1.5f;
constexpr float kBobHeight = 20.0f;
constexpr float kBobSeconds = 2.0f;

// Two tweens of one value, there and back, through setter.
template <class Setter> Platform::Sequence ThereAndBack(float from, float to, float seconds, Setter setter) {
    // Held in shared memory because the getter and setter outlive this call. Both tweens use the
    // same value, so the second starts where the first ended.
    auto value = std::make_shared<float>(from);
    const auto get = [value] { return *value; };
    const auto set = [value, setter](float v) {
        *value = v;
        setter(v);
    };
    Platform::Sequence sequence = Platform::Tweens::NewSequence();
    sequence.Append(Platform::Tweens::To(get, set, to, seconds))
        .Append(Platform::Tweens::To(get, set, from, seconds));
    return sequence;
}

} // namespace

void Describe(Platform::TypeBuilder<UIText::FontColor>& t) {
    using C = UIText::FontColor;
    t.Name("Fernix.UI.UIText+FontColor");
    t.Value("Light", C::Light).Value("Dark", C::Dark).Value("None", C::None);
}

void UIText::Describe(Platform::TypeBuilder<UIText>& t) {
    t.Name("Fernix.UI.UIText").Base<StyledText>();
    t.Field("fontColor", &UIText::fontColor)
        .Field("fadeAlpha", &UIText::fadeAlpha)
        .Field("movePos", &UIText::movePos);
}

void UIText::Awake() {
    StyledText::Awake();
    SetDefaultColor();
    SetDefaultFont();
    SetDefaultSpriteSheet();
    SetFadeAlpha();
    SetMovePos();
}

void UIText::SetDefaultColor() {
    const ApplicationUIData* defaults = UIManager::Defaults();
    if (!defaults) return;
    // Light matches neither test, which is how it keeps the text's own colour.
    if (fontColor == FontColor::Dark) SetColor(defaults->darkFontColor);
    if (fontColor == FontColor::None) SetColor(defaults->lightFontColor);
}

void UIText::SetDefaultFont() {
    const ApplicationUIData* defaults = UIManager::Defaults();
    if (defaults && defaults->mainFont) SetFont(defaults->mainFont.Get());
}

void UIText::SetDefaultSpriteSheet() {
    const ApplicationUIData* defaults = UIManager::Defaults();
    if (defaults && defaults->spriteAsset) SetSpriteAsset(defaults->spriteAsset.Get());
}

void UIText::SetAlpha(float alpha) {
    Platform::Color color = GetColor();
    color.a = alpha;
    SetColor(color);
}

void UIText::SetFadeAlpha() {
    // Clearing fadeAlpha during a pulse lets the round finish; the text then rests at alpha 1.
    if (!fadeAlpha || fading) return;
    fading = true;
    // Bound to the text: the pulse ends with it.
    ThereAndBack(1.0f, kFadedAlpha, kFadeSeconds, [this](float alpha) { SetAlpha(alpha); })
        .SetTarget(this)
        .OnComplete([this] {
            // Cleared before the restart, otherwise the guard in SetFadeAlpha would return at once
            // and the pulse would end after one round.
            fading = false;
            SetAlpha(1.0f);
            SetFadeAlpha();
        });
}

void UIText::SetMovePos() {
    Platform::RectTransform* rect = GetRectTransform();
    if (!movePos || moving || !rect) return;
    moving = true;
    // Read at the start of each round. The previous round ended back at its home, so the bob does
    // not drift: from y 100 it rises to 120 and returns to 100.
    const Platform::Vector2 home = rect->AnchoredPosition();
    ThereAndBack(home.y, home.y + kBobHeight, kBobSeconds,
                 [rect, home](float y) {
                     // Writes x as well, so a position set by other code during a round is
                     // overwritten at the next step.
                     rect->SetAnchoredPosition({home.x, y});
                 })
        .SetTarget(this)
        .OnComplete([this] {
            // As with the pulse, the flag must drop before the next round can start.
            moving = false;
            SetMovePos();
        });
}

} // namespace Fernix::UI
