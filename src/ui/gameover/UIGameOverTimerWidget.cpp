/*
 * Runs the revive offer against a countdown. InstantiateWidget wires the handlers, adds a revive
 * option to the dialog and starts two independent tweens: the countdown, which drives the display
 * and raises onTimerCompleted, and an endless size pulse. The widget is left by running out, by
 * no-thanks or by a revive, and the latter two kill the countdown so that it cannot advance the
 * dialog as well.
 */
#include "ui/gameover/UIGameOverTimerWidget.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/context/Context.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "ui/gameover/UIModalGameOverModalWidget.h"
#include "ui/internal/LiveHandler.h"
#include "ui/modal/options/UIModalAdOption.h"
#include "ui/modal/options/UIModalPremiumOption.h"
#include "ui/text/UIText.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"

#include <cmath>
#include <memory>
#include <string>

namespace Fernix::UI {

using Platform::Ref;

namespace {

constexpr float kCountdownSeconds = 10.0f;
constexpr float kWarnBelow = 0.6f;
constexpr float kWarnAbove = 0.3f;
constexpr float kCompleteBelow = 0.05f;
constexpr float kPulseGrow = 1.2f;
constexpr float kPulseShrink = 0.95f;
constexpr float kPulseSeconds = 0.7f;

struct ReviveState {
    bool hasUsedAd = false;
};

// Kept in the context rather than in the widget, because each game over works on a fresh copy of
// the widget and the flag has to outlast it.
ReviveState& State() {
    return Platform::Context::Current().State<ReviveState>();
}

} // namespace

bool UIGameOverTimerWidget::boolHasUsedAd() {
    return State().hasUsedAd;
}

void UIGameOverTimerWidget::Describe(Platform::TypeBuilder<UIGameOverTimerWidget>& t) {
    t.Name("Fernix.UI.UIGameOverTimerWidget").Base<UIModalContent>();
    t.Field("timerImage", &UIGameOverTimerWidget::timerImage)
        .Field("timerText", &UIGameOverTimerWidget::timerText);
    t.Field("reviveKey", &UIGameOverTimerWidget::reviveKey)
        .Field("costAmount", &UIGameOverTimerWidget::costAmount);
}

UIWidget& UIGameOverTimerWidget::InstantiateWidget(Platform::Transform* parent) {
    UIModalContent::InstantiateWidget(parent);
    if (!instance) return *this;
    // Clearing first keeps a second instantiation from leaving two handlers, which would advance
    // the dialog twice.
    onTimerCompleted.Clear();
    onTimerCompleted.Add(Internal::LiveHandler<&UIGameOverTimerWidget::OnComplete>(this));
    if (this->parent)
        this->parent->NoThanksButtonClicked.Add(Internal::LiveHandler<&UIGameOverTimerWidget::Skip>(this));
    OfferRevive();
    StartCountdown();
    StartPulse();
    return *this;
}

void UIGameOverTimerWidget::OfferRevive() {
    ModalOption* option = nullptr;
    if (boolHasUsedAd()) {
        option = UIModalPremiumOption::New(
            costAmount, Internal::LiveHandler<&UIGameOverTimerWidget::ReviveWithPremium>(this));
    } else {
        UIModalAdOption* adOption = UIModalAdOption::New(
            reviveKey.ToString(), Internal::LiveHandler<&UIGameOverTimerWidget::ReviveWithAd>(this));
        adOption->SetRewardAd();
        option = adOption;
    }
    reviveOption = option;
    // Without a dialog the option is still made and remembered, but nothing displays it.
    if (!parent) return;
    parent->AddOption(option, true);
    option->Hide(false, nullptr, true);
}

// The countdown is bound to the clone, so it ends with it.
void UIGameOverTimerWidget::StartCountdown() {
    // The fraction of time left, from 1 down to 0. It is shared because the tween's lambdas
    // outlive this method.
    auto left = std::make_shared<float>(1.0f);
    const Ref<UIGameOverTimerWidget> live(this);
    tweener = Platform::Tweens::To([left] { return *left; },
                                   [left, live](float value) {
                                       *left = value;
                                       if (live) live->ShowCountdown(value);
                                   },
                                   0.0f, kCountdownSeconds)
                  .SetTarget(instance.Get());
}

void UIGameOverTimerWidget::ShowCountdown(float left) {
    if (!instance) return;
    Platform::Image* image = timerImage.Reflect(*instance);
    if (image) image->SetFillAmount(left);
    // Rounding up shows a second until it is fully used: 0.55 left is 5.5 s and reads 6.
    if (UIText* text = timerText.Reflect(*instance))
        text->SetText(std::to_string(static_cast<int>(std::ceil(left * kCountdownSeconds))));
    const ApplicationUIData* defaults = UIManager::Defaults();
    // Applies between 6 s and 3 s left, both ends excluded. Nothing here sets the colour back, so
    // it stays for the last seconds.
    if (image && defaults && left > kWarnAbove && left < kWarnBelow) image->SetColor(defaults->noColor);
    // Completion comes about half a second before the tween ends, while the text still reads 1.
    // The later values are below the limit too, so the flag is what makes the event fire once; it
    // is set before raising so that handlers already see the countdown as completed.
    if (left < kCompleteBelow && !m_completed) {
        m_completed = true;
        onTimerCompleted.Raise();
        onTimerCompleted.Clear();
    }
}

void UIGameOverTimerWidget::StartPulse() {
    Platform::Transform& clone = instance->GetTransform();
    sizeTweener = Platform::Tweens::NewSequence();
    sizeTweener.Append(Platform::DOScale(clone, kPulseGrow, kPulseSeconds))
        .Append(Platform::DOScale(clone, kPulseShrink, kPulseSeconds));
    sizeTweener.SetLoops(-1).SetTarget(instance.Get());
}

void UIGameOverTimerWidget::OnComplete() {
    UIModalGameOverModalWidget::DialogOf(*this).AdvanceSequence();
}

void UIGameOverTimerWidget::Skip() {
    // Once completed, OnComplete has already asked the dialog to advance and there is no countdown
    // left to stop.
    if (m_completed) return;
    tweener.Kill();
    if (parent)
        parent->NoThanksButtonClicked.Remove(Internal::LiveHandler<&UIGameOverTimerWidget::Skip>(this));
}

void UIGameOverTimerWidget::Revive(bool usedAd) {
    // A countdown left running could complete and advance a dialog that is being closed.
    tweener.Kill();
    // Read by the next OfferRevive, which then asks for premium currency. A premium revive leaves
    // the flag as it is.
    if (usedAd) State().hasUsedAd = true;
    if (parent) parent->Close();
    if (Core::GameplayObject* gameplay = Core::GameManager::GetGameplayObject())
        gameplay->CallRetry(Core::GameplayObject::GameState::Playing, 0.0f);
}

void UIGameOverTimerWidget::Destroy() {
    sizeTweener.Kill();
    UIModalContent::Destroy();
}

} // namespace Fernix::UI
