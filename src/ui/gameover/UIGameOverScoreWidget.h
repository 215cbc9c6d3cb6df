#pragma once
// The game's score on the game-over dialog: after a short pause the score appears with a sound and a
// punch, then, delayBetween seconds later, the second display does the same.

#include "core/utilities/PrefabComponent.h"
#include "platform/tween/Sequence.h"
#include "ui/modal/UIModalContent.h"

namespace Fernix::Platform {
class AudioClip;
}

namespace Fernix::UI {

class UIText;

class UIGameOverScoreWidget : public UIModalContent {
    FERNIX_REFLECTED(UIGameOverScoreWidget)
public:
    PrefabComponent<UIText> scoreDisplay;
    PrefabComponent<UIText> highscoreDisplay;
    float delayBetween = 0.0f;
    Platform::Ref<Platform::AudioClip> gainScoreSound;

    UIWidget& InstantiateWidget(Platform::Transform* parent) override;

    static void Describe(Platform::TypeBuilder<UIGameOverScoreWidget>& t);

private:
    // Shows the current score in display with the sound and the punch.
    void Reveal(Platform::Sequence& sequence, UIText* display) const;
};

} // namespace Fernix::UI
