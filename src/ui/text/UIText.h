#pragma once
// The styled text every widget uses. When it wakes it takes its colour from the UI settings (Dark:
// the dark font colour, None: the light one, Light: keeps its own), the main font and the text
// sprite sheet; it can pulse its alpha (fadeAlpha) and bob up and down (movePos) for as long as it
// exists.

#include "platform/ui/StyledText.h"

namespace Fernix::UI {

class UIText : public Platform::StyledText {
    FERNIX_REFLECTED(UIText)
public:
    enum class FontColor { Light = 0, Dark = 1, None = 2 };

    FontColor fontColor = FontColor::Dark;
    bool fadeAlpha = false;
    bool fading = false;
    bool movePos = false;
    bool moving = false;

    void SetDefaultColor();
    void SetDefaultFont();
    void SetDefaultSpriteSheet();
    // Alpha 1 → 0.6 → 1 over 3 s, again and again.
    void SetFadeAlpha();
    // Up 20 units and back over 4 s, again and again.
    void SetMovePos();

    static void Describe(Platform::TypeBuilder<UIText>& t);

protected:
    void Awake() override;

private:
    void SetAlpha(float alpha);
};

void Describe(Platform::TypeBuilder<UIText::FontColor>& t);

} // namespace Fernix::UI
