#pragma once
// The progress bar on the game-over dialog: the item worked towards under a cover, the bar bouncing
// from the stored fraction to the one after this game with its percentage, and "Continue". A full
// bar bursts, the cover drains away revealing the item, and "Get it" (after an interstitial ad)
// unlocks it and starts a new bar. Without an item to offer the content closes at once.

#include "core/utilities/PrefabComponent.h"
#include "localization/LocalizationKey.h"
#include "ui/modal/UIModalContent.h"

class ModalOption;

namespace Fernix::Platform {
class Image;
class ParticleSystem;
class Slider;
} // namespace Fernix::Platform

namespace Fernix::UI {
class UIText;
}

namespace Fernix::Unlockables {
class Unlockable;
}

namespace Fernix::ProgressiveUnlocking {

class UIProgressiveUnlockDisplayGameoverModalContent : public UI::UIModalContent {
    FERNIX_REFLECTED(UIProgressiveUnlockDisplayGameoverModalContent)
public:
    // The item shown; set when the content is built.
    Platform::Ref<Unlockables::Unlockable> targetUnlockable;
    // Covers the item: fill 1 hides it, 0 reveals it.
    PrefabComponent<Platform::Image> overlayImag;
    // Where the item is shown: its page type's display (picture, turning model).
    PrefabComponent<Platform::RectTransform> display;
    // Bursts when the item is revealed.
    PrefabComponent<Platform::ParticleSystem> particle;
    // Bursts when the bar is full.
    PrefabComponent<Platform::ParticleSystem> progressbarParticle;
    PrefabComponent<Platform::Slider> progressBar;
    PrefabComponent<UI::UIText> progressBarText;
    // The item's name.
    PrefabComponent<UI::UIText> itemName;
    Localization::LocalizationKey continueKey;
    Localization::LocalizationKey getItKey;

    UI::UIWidget& InstantiateWidget(Platform::Transform* parent) override;
    // Per-frame setters of the animation.
    void SetProgressBarProgress(float f);
    void SetImageOverlay(float f);
    // Takes the item: unlocked, the bar emptied, the dialog moved on.
    void UnlockUnlockable();
    // The "Get it" option of the full bar on show, or none.
    static ModalOption* ItemOnOffer();

    static void Describe(Platform::TypeBuilder<UIProgressiveUnlockDisplayGameoverModalContent>& t);

private:
    void ShowItem();
    void Animate(float oldFraction, float newFraction);
    void OfferContinue();
    void OfferItem();
    void Burst(const PrefabComponent<Platform::ParticleSystem>& effect) const;
    void StopBursts() const;
    void MoveSequenceOn();
};

} // namespace Fernix::ProgressiveUnlocking
