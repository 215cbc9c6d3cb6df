/*
 * Plays the stage part of the game-over dialog as one timed chain. Instantiate finds the slider,
 * puts the widget in its starting state and schedules PlayAnimation, which builds the sequence
 * whose last step tells the surrounding dialog to advance. The delay and the sequence are tied to
 * the clone, and the sequence's callbacks check a reference to the widget, so either can go away
 * midway.
 */
#include "ui/gameover/UIGameOverStageWidget.h"

#include "gameplay/modules/GameplayStageModule.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "ui/gameover/GameOverEffects.h"
#include "ui/gameover/UIModalGameOverModalWidget.h"
#include "ui/internal/Formatting.h"
#include "ui/internal/LiveHandler.h"
#include "ui/text/UIText.h"

#include <memory>

namespace Fernix::UI {

using Platform::Ref;

namespace {
constexpr float kStartSeconds = 0.5f;
constexpr float kGrowSeconds = 1.25f;
constexpr float kPunch = 0.3f;
constexpr float kPunchSeconds = 0.05f;
constexpr float kAdvanceSeconds = 2.0f;
constexpr int kDigits = 3;
} // namespace

void UIGameOverStageWidget::Describe(Platform::TypeBuilder<UIGameOverStageWidget>& t) {
    t.Name("Fernix.UI.UIGameOverStageWidget").Base<UIModalContent>();
    t.Field("stageCounter", &UIGameOverStageWidget::stageCounter);
    t.Field("counterParticle", &UIGameOverStageWidget::counterParticle);
    // Content and saves keep the field names as first authored, misspellings included.
    t.Field("flagTransfrom", &UIGameOverStageWidget::flagTransform);
    t.Field("successSound", &UIGameOverStageWidget::successSound);
}

UIModalContent& UIGameOverStageWidget::Instantiate(Platform::Transform* parentTransform) {
    UIModalContent::Instantiate(parentTransform);
    if (!instance) return *this;
    progressSlider = instance->GetComponentInChildren<Platform::Slider>(true);
    Platform::Tweens::DelayedCall(kStartSeconds,
                                  Internal::LiveHandler<&UIGameOverStageWidget::PlayAnimation>(this))
        .SetTarget(instance.Get());
    // The current stage and an empty slider show during the half second before the animation
    // starts.
    ShowStage(Core::GameplayStageModule::GetStageCount());
    GrowSlider(0.0f);
    return *this;
}

void UIGameOverStageWidget::PlayAnimation() {
    if (!instance) return;
    // The tween reads and writes this value long after the method has returned, so both lambdas
    // share ownership of it.
    auto grown = std::make_shared<float>(0.0f);
    const Ref<UIGameOverStageWidget> live(this);
    Platform::Sequence sequence = Platform::Tweens::NewSequence();
    sequence.SetTarget(instance.Get());
    sequence.Append(Platform::Tweens::To([grown] { return *grown; },
                                         [grown, live](float t) {
                                             *grown = t;
                                             if (live) live->GrowSlider(t);
                                         },
                                         1.0f, kGrowSeconds));
    // A missing flag or counter just drops its punch and shortens the chain. With both present the
    // counter changes about 1.85 s after Instantiate (0.5 + 1.25 + 2 x 0.05), and the dialog
    // advances at about 3.85 s.
    if (Platform::RectTransform* flag = flagTransform.Reflect(*instance))
        sequence.Append(Internal::PunchScale(*flag, kPunch, kPunchSeconds));
    if (UIText* counter = stageCounter.Reflect(*instance))
        sequence.Append(Internal::PunchScale(*counter, kPunch, kPunchSeconds));
    sequence.AppendCallback([sound = successSound] { Internal::PlaySoundEffect(sound.Get()); });
    sequence.AppendCallback([live] {
        if (live) live->SetText();
    });
    sequence.AppendInterval(kAdvanceSeconds);
    sequence.AppendCallback([live] {
        if (live) UIModalGameOverModalWidget::DialogOf(*live).AdvanceSequence();
    });
}

void UIGameOverStageWidget::GrowSlider(float t) {
    if (progressSlider) progressSlider->SetValue(t);
}

void UIGameOverStageWidget::SetText() {
    if (!instance) return;
    // Only the display moves on, the module's count is left alone: a count of 7 shows as 007 first
    // and as 008 here.
    ShowStage(Core::GameplayStageModule::GetStageCount() + 1);
    if (Platform::ParticleSystem* burst = counterParticle.Reflect(*instance)) {
        burst->Stop(true);
        burst->Play();
    }
}

// Needs a live clone, since instance is dereferenced unchecked; both callers test it first.
void UIGameOverStageWidget::ShowStage(int stage) {
    if (UIText* counter = stageCounter.Reflect(*instance))
        counter->SetText(Internal::ZeroPadded(stage, kDigits));
}

} // namespace Fernix::UI
