/*
 * Fills one step of the game-over dialog with the item being worked towards and the bar running
 * from its old to its new fraction. InstantiateWidget asks ProgressiveUnlockingComponent for the
 * target and both fractions, starts the animation and adds one option: continue while the bar is
 * not full, or take the item when it is. Either option ends in MoveSequenceOn, which advances the
 * dialog; with no item to offer, that happens by itself after a short delay. Callbacks can outlast
 * the built content, so they go through LiveHandler or a checked Ref.
 */
#include "progression/unlocking/UIProgressiveUnlockDisplayGameoverModalContent.h"

#include "platform/curves/Ease.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "progression/unlocking/ProgressiveUnlockingComponent.h"
#include "ui/gameover/UIModalGameOverModalWidget.h"
#include "ui/internal/LiveHandler.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/modal/options/UIModalAdOption.h"
#include "ui/text/UIText.h"
#include "unlockables/Unlockable.h"
#include "unlockables/ui/UnlockableDisplay.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

namespace Fernix::ProgressiveUnlocking {

using Content = UIProgressiveUnlockDisplayGameoverModalContent;
using UI::Internal::LiveHandler;

namespace {

constexpr float kCloseDelaySeconds = 0.1f;
constexpr float kBarSeconds = 1.5f;
constexpr float kRevealSeconds = 2.5f;
constexpr int kBurstParticles = 60;
constexpr Platform::Vector2 kDisplayPosition{0.0f, -165.0f};
// The item's square inside the 200-unit display, under the cover.
constexpr float kItemSide = 170.0f;
// Hiding the dialog on a click would close it without ending the game; the dialog's next element
// takes the options away itself.
constexpr bool kHideDialogOnClick = false;
// A fraction times 100 lands a hair above a whole number (0.3 × 100 gives 30.000002 in floats);
// that is still the whole number.
constexpr double kPercentTolerance = 1e-3;

// Written by OfferItem and read by ItemOnOffer. It lives in the current Context, not in the
// content object.
struct OfferState {
    Platform::Ref<ModalOption> itemOption;
};

int ShownPercent(float f) {
    // Rounds up, so a small gain is visible: 0.425 gives 42.499 after the tolerance and shows 43.
    // An empty bar still shows 0, since -0.001 rounds up to 0.
    return static_cast<int>(std::ceil(static_cast<double>(f) * 100.0 - kPercentTolerance));
}

} // namespace

void Content::Describe(Platform::TypeBuilder<Content>& t) {
    t.Name("Fernix.ProgressiveUnlocking.UIProgressiveUnlockDisplayGameoverModalContent")
        .Base<UIModalContent>();
    t.Field("targetUnlockable", &Content::targetUnlockable);
    t.Field("overlayImag", &Content::overlayImag);
    t.Field("display", &Content::display);
    t.Field("particle", &Content::particle);
    t.Field("progressbarParticle", &Content::progressbarParticle);
    t.Field("progressBar", &Content::progressBar);
    t.Field("progressBarText", &Content::progressBarText);
    t.Field("itemName", &Content::itemName);
    t.Field("continueKey", &Content::continueKey);
    t.Field("getItKey", &Content::getItKey);
}

UI::UIWidget& Content::InstantiateWidget(Platform::Transform* parentTransform) {
    UIModalContent::InstantiateWidget(parentTransform);
    if (!instance) return *this;
    // Stops both effects at the start, so that particles come from Burst at its set moments in the
    // animation.
    StopBursts();
    ProgressiveUnlockingComponent* bar = ProgressiveUnlockingComponent::Instance();
    targetUnlockable = bar ? bar->GetUnlockable() : nullptr;
    if (!targetUnlockable) {
        // The dialog would otherwise wait on this step, as no option is added on this path.
        Platform::Tweens::DelayedCall(kCloseDelaySeconds, LiveHandler<&Content::MoveSequenceOn>(this));
        return *this;
    }
    ShowItem();
    SetImageOverlay(1.0f);
    // bar cannot be null here: a target exists only if the component supplied it.
    const float oldFraction = bar->OldPercentage();
    // Only computes the value; the saved fraction changes later, in SaveNewProgress or
    // UnlockedUnlockable.
    const float newFraction = bar->NewPercentage();
    SetProgressBarProgress(oldFraction);
    Animate(oldFraction, newFraction);
    // The exact comparison works because NewPercentage clamps to 1.0f, so an overfilled bar gives
    // exactly that value. The option is added at once, without waiting for the animation, so a
    // click can come while the bar still moves.
    if (newFraction == 1.0f)
        OfferItem();
    else
        OfferContinue();
    return *this;
}

void Content::ShowItem() {
    if (Platform::RectTransform* area = display.Reflect(*instance)) {
        area->SetAnchoredPosition(kDisplayPosition);
        Unlockables::UI::ShowUnlockableFitted(*area, *targetUnlockable, kItemSide, false);
    }
    if (UI::UIText* name = itemName.Reflect(*instance))
        name->SetText(targetUnlockable->GetName());
}

void Content::Animate(float oldFraction, float newFraction) {
    const Platform::Ref<Content> live(this);
    // The tween's getter and setter share this value and run after Animate has returned, so it
    // lives on the heap and not in a local variable.
    auto fraction = std::make_shared<float>(oldFraction);
    Platform::Sequence sequence = Platform::Tweens::NewSequence();
    sequence.SetTarget(instance.Get());
    sequence.Append(Platform::Tweens::To([fraction] { return *fraction; },
                                         [fraction, live](float f) {
                                             *fraction = f;
                                             if (live) live->SetProgressBarProgress(f);
                                         },
                                         newFraction, kBarSeconds)
                        .SetEase(Platform::Ease::OutBounce));
    // Short of a full bar the cover stays closed and neither burst plays.
    if (newFraction != 1.0f) return;
    // The full-bar steps follow in sequence: the bar takes 1.5 s, its particles burst, the cover
    // opens from 1 to 0 over 2.5 s, and the item's particles burst 4 s after the start.
    auto cover = std::make_shared<float>(1.0f);
    sequence.AppendCallback([live] {
        if (live) live->Burst(live->progressbarParticle);
    });
    sequence.Append(Platform::Tweens::To([cover] { return *cover; },
                                         [cover, live](float f) {
                                             *cover = f;
                                             if (live) live->SetImageOverlay(f);
                                         },
                                         0.0f, kRevealSeconds)
                        .SetEase(Platform::Ease::Linear));
    sequence.AppendCallback([live] {
        if (live) live->Burst(live->particle);
    });
}

void Content::OfferContinue() {
    if (!parent) return;
    parent->AddOption(ModalOption::New(continueKey.ToString(), LiveHandler<&Content::MoveSequenceOn>(this)),
                      kHideDialogOnClick);
}

void Content::OfferItem() {
    // Content built outside a dialog has no parent to take the option, so nothing is offered.
    if (!parent) return;
    UI::UIModalAdOption* option =
        UI::UIModalAdOption::New(getItKey.ToString(), LiveHandler<&Content::UnlockUnlockable>(this));
    option->SetInterstitialAd();
    parent->AddOption(option, kHideDialogOnClick);
    // Remembered last, once the option is set up and handed to the dialog.
    Platform::Context::Current().State<OfferState>().itemOption = option;
}

ModalOption* Content::ItemOnOffer() {
    ModalOption* option = Platform::Context::Current().State<OfferState>().itemOption.Get();
    // An option whose built object is gone no longer counts as on offer.
    return option && option->instance ? option : nullptr;
}

void Content::SetProgressBarProgress(float f) {
    // The tween also calls this, possibly after the content's object has gone.
    if (!instance) return;
    if (Platform::Slider* slider = progressBar.Reflect(*instance)) slider->SetValue(f);
    if (UI::UIText* text = progressBarText.Reflect(*instance))
        text->SetText(fmt::format("{} %", ShownPercent(f)));
}

void Content::SetImageOverlay(float f) {
    if (!instance) return;
    if (Platform::Image* overlay = overlayImag.Reflect(*instance)) overlay->SetFillAmount(f);
}

void Content::UnlockUnlockable() {
    // The order matters: the item is unlocked, then the bar is emptied and the score marked as
    // spent, and only then does the dialog move on. Moving on first could let SaveNewProgress run
    // with the flag unset and count the score again.
    if (targetUnlockable) targetUnlockable->Unlock();
    if (ProgressiveUnlockingComponent* bar = ProgressiveUnlockingComponent::Instance())
        bar->UnlockedUnlockable();
    MoveSequenceOn();
}

void Content::Burst(const PrefabComponent<Platform::ParticleSystem>& effect) const {
    if (!instance) return;
    if (Platform::ParticleSystem* system = effect.Reflect(*instance)) system->Emit(kBurstParticles);
}

void Content::StopBursts() const {
    // Dereferences instance unchecked, so it may be called only after InstantiateWidget has tested
    // it.
    for (const auto* effect : {&particle, &progressbarParticle})
        if (Platform::ParticleSystem* system = effect->Reflect(*instance)) system->Stop(true);
}

void Content::MoveSequenceOn() {
    // The dialog is found from this content, so without a parent there is no sequence to advance.
    if (parent) UIModalGameOverModalWidget::DialogOf(*this).AdvanceSequence();
}

} // namespace Fernix::ProgressiveUnlocking
