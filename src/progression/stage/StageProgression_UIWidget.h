#pragma once
// The progress through the current world: a slider that bounces to the world progress, and the
// icons of the current and the next world (the unknown-level picture in black after the last one).
// It refreshes when it is built and after every game, each time 0.1 s after its trigger.

#include "core/utilities/PrefabComponent.h"
#include "ui/widgets/UIWidget.h"

namespace Fernix::Platform {
class Image;
class Slider;
class Sprite;
} // namespace Fernix::Platform

namespace Fernix::StageProgressionComponent::UI {

class StageProgression_UIWidget : public Fernix::UI::UIWidget {
    FERNIX_REFLECTED(StageProgression_UIWidget)
public:
    PrefabComponent<Platform::Slider> levelProgressSlider;
    PrefabComponent<Platform::Image> currentWorldIcon;
    PrefabComponent<Platform::Image> nextWorldIcon;
    // Shown, tinted black, when there is no next world.
    Platform::Ref<Platform::Sprite> unknownLevelSprite;

    Fernix::UI::UIWidget& InstantiateWidget(Platform::Transform* parent) override;
    void Destroy() override;

    static void Describe(Platform::TypeBuilder<StageProgression_UIWidget>& t);

private:
    void RefreshLater();
    void Refresh();
    void ShowIcons();
};

} // namespace Fernix::StageProgressionComponent::UI
