#pragma once
// The HUD's stage progress: a slider that moves towards the stage module's progress, closing 5/s of
// the remaining distance (63 % in about 0.2 s).

#include "platform/objects/Ref.h"
#include "ui/widgets/UIWidget.h"

namespace Fernix::Platform {
class Slider;
}

namespace Fernix::Core::Gameplaymodules::UI {

class StageDisplayWidget : public Fernix::UI::UIWidget {
    FERNIX_REFLECTED(StageDisplayWidget)
public:
    Platform::Ref<Platform::Slider> progressSlider;
    float targetProgres = 0.0f;

    UIWidget& InstantiateWidget(Platform::Transform* parent) override;
    void SetProgress(float progress) { targetProgres = progress; }
    // One frame's approach of the slider to the target.
    void SetSlider();

    static void Describe(Platform::TypeBuilder<StageDisplayWidget>& t);
};

} // namespace Fernix::Core::Gameplaymodules::UI
