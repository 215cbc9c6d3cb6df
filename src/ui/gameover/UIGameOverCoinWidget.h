#pragma once
// The coins a game earned: two seconds after it appears the counter runs up to the gained coins (the
// last 26 values at most, one every 0.05 s, a coin sound on every odd one), then bursts. It replaces
// the dialog's options with the coin bonus: an advertisement option that ends the game with the
// application's coin multiplier.

#include "core/utilities/PrefabComponent.h"
#include "localization/LocalizationKey.h"
#include "platform/routines/Routine.h"
#include "ui/modal/UIModalContent.h"

#include <vector>

namespace Fernix::Platform {
class AudioClip;
class ParticleSystem;
} // namespace Fernix::Platform

class ModalOption;

namespace Fernix::UI {

class UIText;

class UIGameOverCoinWidget : public UIModalContent {
    FERNIX_REFLECTED(UIGameOverCoinWidget)
public:
    PrefabComponent<UIText> coinDisplay;
    PrefabComponent<Platform::RectTransform> coinImage;
    PrefabComponent<Platform::ParticleSystem> particleSystem;
    Localization::LocalizationKey currencyKey;
    std::vector<Platform::Ref<Platform::AudioClip>> coinClips;
    Platform::RoutineHandle coinRoutine;
    Platform::Ref<ModalOption> bonusOption;

    UIWidget& InstantiateWidget(Platform::Transform* parent) override;
    // Ends the game with the coin multiplier and closes the dialog at once.
    void GiveBonus();
    // Stops the count-up, then destroys the clone.
    void Destroy() override;

    static void Describe(Platform::TypeBuilder<UIGameOverCoinWidget>& t);

private:
    static Platform::Routine CountUp(Platform::Ref<UIGameOverCoinWidget> widget);
    void SetCounter(int coins);
    // The counter at coins with a punch of the coin and, on odd values, a coin sound.
    void ShowCount(int coins);
    void Celebrate();
    void OfferBonus();
};

} // namespace Fernix::UI
