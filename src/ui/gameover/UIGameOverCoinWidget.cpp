/*
 * Counts up the coins of the finished game in a routine run by the GameManager and offers the
 * bonus option meanwhile. InstantiateWidget zeroes the counter, starts CountUp and calls
 * OfferBonus; CountUp drives ShowCount step by step and ends with Celebrate. The routine is hosted
 * outside the widget, so coinRoutine keeps the handle with which Destroy stops it.
 */
#include "ui/gameover/UIGameOverCoinWidget.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "core/settings/ApplicationData.h"
#include "platform/audio/AudioClip.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/gameover/GameOverEffects.h"
#include "ui/internal/LiveHandler.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/modal/options/UIModalAdOption.h"
#include "ui/text/UIText.h"

#include <fmt/format.h>

#include <algorithm>

namespace Fernix::UI {

using Platform::Ref;

namespace {

constexpr double kStartSeconds = 2.0;
constexpr double kStepSeconds = 0.05;
// Steps back from the final value, so up to 26 values are shown: a gain of 40 counts from 15 to
// 40, a gain of 10 from 0 to 10.
constexpr int kShownValues = 25;
constexpr float kCoinVolume = 0.4f;
constexpr float kPunch = 0.3f;
constexpr float kCoinPunchSeconds = 0.05f;
constexpr float kCounterPunchSeconds = 0.3f;

int CoinMultiplier() {
    const GameSettings::ApplicationData* settings = GameSettings::ApplicationData::Data();
    return settings ? settings->coinMultiplier : 1;
}

} // namespace

void UIGameOverCoinWidget::Describe(Platform::TypeBuilder<UIGameOverCoinWidget>& t) {
    t.Name("Fernix.UI.UIGameOverCoinWidget").Base<UIModalContent>();
    t.Field("coinDisplay", &UIGameOverCoinWidget::coinDisplay)
        .Field("coinImage", &UIGameOverCoinWidget::coinImage);
    t.Field("particleSystem", &UIGameOverCoinWidget::particleSystem);
    t.Field("currencyKey", &UIGameOverCoinWidget::currencyKey)
        .Field("coinClips", &UIGameOverCoinWidget::coinClips);
    t.Field("bonusOption", &UIGameOverCoinWidget::bonusOption);
}

UIWidget& UIGameOverCoinWidget::InstantiateWidget(Platform::Transform* parent) {
    UIModalContent::InstantiateWidget(parent);
    SetCounter(0);
    if (Core::GameManager* host = Core::GameManager::Instance())
        coinRoutine = host->StartRoutine(CountUp(Ref<UIGameOverCoinWidget>(this)));
    Platform::Log::Info("Coin button");
    // A widget instantiated again keeps the option it still holds instead of destroying it and
    // building another.
    if (!bonusOption) OfferBonus();
    return *this;
}

Platform::Routine UIGameOverCoinWidget::CountUp(Ref<UIGameOverCoinWidget> widget) {
    co_await Platform::Wait::Seconds(kStartSeconds);
    Core::GameplayObject* gameplay = Core::GameManager::GetGameplayObject();
    // Read after the wait, not when the widget appears. Without a game or a gain the counter stays
    // at +0 and there is no burst.
    const int gained = gameplay ? gameplay->CalculateGainedCoins() : 0;
    if (gained == 0) co_return;
    for (int coins = std::max(gained - kShownValues, 0); coins <= gained; ++coins) {
        // The widget or its clone may go during a wait, so both are checked again after each one.
        // ShowCount and Celebrate rely on this and dereference instance unchecked.
        if (widget && widget->instance) widget->ShowCount(coins);
        co_await Platform::Wait::Seconds(kStepSeconds);
    }
    if (widget && widget->instance) widget->Celebrate();
}

void UIGameOverCoinWidget::SetCounter(int coins) {
    if (!instance) return;
    if (UIText* display = coinDisplay.Reflect(*instance))
        display->SetText(fmt::format("+{0} {1}", coins, currencyKey.ToString()));
}

void UIGameOverCoinWidget::ShowCount(int coins) {
    SetCounter(coins);
    if (Platform::RectTransform* image = coinImage.Reflect(*instance))
        Internal::PunchScale(*image, kPunch, kCoinPunchSeconds);
    // Sounding on every second step keeps the clips apart: a run from 15 to 40 plays 13 of them,
    // each drawn at random.
    if (coins % 2 == 1 && !coinClips.empty()) {
        const auto pick =
            static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(coinClips.size())));
        Internal::PlaySoundEffect(coinClips[pick].Get(), kCoinVolume);
    }
}

void UIGameOverCoinWidget::Celebrate() {
    if (Platform::ParticleSystem* burst = particleSystem.Reflect(*instance)) {
        burst->Stop(true);
        burst->Play();
    }
    if (UIText* display = coinDisplay.Reflect(*instance))
        Internal::PunchScale(*display, kPunch, kCounterPunchSeconds);
}

void UIGameOverCoinWidget::OfferBonus() {
    if (!parent) return;
    // The old options are destroyed before the new one is added; the other way round the loop
    // would take the bonus with it.
    for (const Ref<ModalOption>& option : parent->GetModalOptions())
        if (option) option->Destroy();
    const std::string label = fmt::format("{0}x {1}", CoinMultiplier(), currencyKey.ToString());
    UIModalAdOption* option =
        UIModalAdOption::New(label, Internal::LiveHandler<&UIGameOverCoinWidget::GiveBonus>(this));
    option->SetInterstitialAd();
    bonusOption = option;
    parent->AddOption(option, true);
}

void UIGameOverCoinWidget::GiveBonus() {
    // The multiplier is read again at the press, so the payout follows the setting at that moment
    // and not the number on the label.
    if (Core::GameplayObject* gameplay = Core::GameManager::GetGameplayObject())
        gameplay->StopAfterGameOver(CoinMultiplier());
    if (parent) parent->Close();
}

void UIGameOverCoinWidget::Destroy() {
    // Stopped before the base destroys the clone, so that no count step follows on it.
    coinRoutine.Stop();
    UIModalContent::Destroy();
}

} // namespace Fernix::UI
