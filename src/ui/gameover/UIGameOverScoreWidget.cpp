/*
 * Builds one tween sequence that reveals two displays in turn. InstantiateWidget lays out the
 * pauses and calls Reveal for each display; Reveal only appends steps, so text, sound and punch
 * happen later, when the sequence reaches them.
 */
#include "ui/gameover/UIGameOverScoreWidget.h"

#include "gameplay/modules/GameplayScoreModule.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/gameover/GameOverEffects.h"
#include "ui/internal/Formatting.h"
#include "ui/text/UIText.h"

namespace Fernix::UI {

namespace {
constexpr float kPauseSeconds = 0.7f;
constexpr float kPunch = 0.7f;
constexpr float kPunchSeconds = 0.4f;
constexpr int kDigits = 3;
} // namespace

void UIGameOverScoreWidget::Describe(Platform::TypeBuilder<UIGameOverScoreWidget>& t) {
    t.Name("Fernix.UI.UIGameOverScoreWidget").Base<UIModalContent>();
    t.Field("scoreDisplay", &UIGameOverScoreWidget::scoreDisplay);
    t.Field("highscoreDisplay", &UIGameOverScoreWidget::highscoreDisplay);
    t.Field("delayBetween", &UIGameOverScoreWidget::delayBetween);
    t.Field("gainScoreSound", &UIGameOverScoreWidget::gainScoreSound);
}

UIWidget& UIGameOverScoreWidget::InstantiateWidget(Platform::Transform* parent) {
    UIModalContent::InstantiateWidget(parent);
    if (!instance) return *this;
    Platform::Sequence sequence = Platform::Tweens::NewSequence();
    sequence.SetTarget(instance.Get());
    // With delayBetween at 0.5 and both displays present, the first reveal comes at 0.7 s, its
    // punch ends at 1.1 s and the second reveal comes at 1.6 s.
    sequence.AppendInterval(kPauseSeconds);
    Reveal(sequence, scoreDisplay.Reflect(*instance));
    sequence.AppendInterval(delayBetween);
    Reveal(sequence, highscoreDisplay.Reflect(*instance));
    sequence.AppendInterval(kPauseSeconds);
    return *this;
}

void UIGameOverScoreWidget::Reveal(Platform::Sequence& sequence, UIText* display) const {
    // The callback outlives this call, so it holds a checked reference instead of the raw pointer.
    // The score is read when the callback runs.
    const Platform::Ref<UIText> live(display);
    sequence.AppendCallback([live] {
        if (live)
            live->SetText(Internal::ZeroPadded(Core::GameplayModules::GameplayScoreModule::Score(), kDigits));
    });
    // The clip reference is copied into the callback, which therefore needs no widget. Without a
    // display the sound still plays, but the punch and its 0.4 s drop out.
    sequence.AppendCallback([sound = gainScoreSound] { Internal::PlaySoundEffect(sound.Get()); });
    if (display) sequence.Append(Internal::PunchScale(*display, kPunch, kPunchSeconds));
}

} // namespace Fernix::UI
