#pragma once
// The revive countdown: a radial timer running from 10 down to 1 over 10 s with a pulse, and a revive
// option beside it. The first revive of an application run is paid with a rewarded advertisement,
// every later one with costAmount premium currency. The countdown running out, or the no-thanks
// button, moves the sequence on; a revive closes the dialog and resumes the game.

#include "core/utilities/PrefabComponent.h"
#include "localization/LocalizationKey.h"
#include "platform/events/Event.h"
#include "platform/tween/Sequence.h"
#include "ui/modal/UIModalContent.h"

#include <cstdint>

namespace Fernix::Platform {
class Image;
}

class ModalOption;

namespace Fernix::UI {

class UIText;

class UIGameOverTimerWidget : public UIModalContent {
    FERNIX_REFLECTED(UIGameOverTimerWidget)
public:
    // Whether a revive was paid with an advertisement in this run of the application.
    static bool boolHasUsedAd();

    Platform::Event<> onTimerCompleted;
    PrefabComponent<Platform::Image> timerImage;
    PrefabComponent<UIText> timerText;
    Localization::LocalizationKey reviveKey;
    std::int32_t costAmount = 0;
    Platform::Ref<ModalOption> reviveOption;
    Platform::Tween tweener;
    Platform::Sequence sizeTweener;

    UIWidget& InstantiateWidget(Platform::Transform* parent) override;
    // No-thanks pressed: stops a countdown that has not run out; the dialog advances by itself.
    void Skip();
    // The countdown ran out: advances the dialog.
    void OnComplete();
    // Closes the dialog and resumes the game.
    void Revive(bool usedAd);
    // Stops the pulse, then destroys the clone.
    void Destroy() override;

    static void Describe(Platform::TypeBuilder<UIGameOverTimerWidget>& t);

private:
    void OfferRevive();
    void StartCountdown();
    void ShowCountdown(float left);
    void StartPulse();
    void ReviveWithAd() { Revive(true); }
    void ReviveWithPremium() { Revive(false); }

    bool m_completed = false;
};

} // namespace Fernix::UI
