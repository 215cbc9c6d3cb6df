#pragma once
// The stage reached on the game-over dialog: the slider fills, the flag and the counter punch, the
// counter moves on to the next stage with a sound and a burst, and two seconds later the sequence
// moves on.

#include "core/utilities/PrefabComponent.h"
#include "ui/modal/UIModalContent.h"

namespace Fernix::Platform {
class AudioClip;
class ParticleSystem;
class Slider;
} // namespace Fernix::Platform

namespace Fernix::UI {

class UIText;

class UIGameOverStageWidget : public UIModalContent {
    FERNIX_REFLECTED(UIGameOverStageWidget)
public:
    PrefabComponent<UIText> stageCounter;
    PrefabComponent<Platform::ParticleSystem> counterParticle;
    PrefabComponent<Platform::RectTransform> flagTransform;
    Platform::Ref<Platform::AudioClip> successSound;
    Platform::Ref<Platform::Slider> progressSlider;

    UIModalContent& Instantiate(Platform::Transform* parentTransform) override;
    void PlayAnimation();
    void GrowSlider(float t);
    // The counter at the next stage, with the burst.
    void SetText();

    static void Describe(Platform::TypeBuilder<UIGameOverStageWidget>& t);

private:
    void ShowStage(int stage);
};

} // namespace Fernix::UI
