/*
 * Moves a slider smoothly after the stage's progress. Two events drive it: the stage module's
 * progress event only stores the target through SetProgress, and the game's update event runs
 * SetSlider, which moves the slider a part of the way.
 */
#include "ui/hud/StageDisplayWidget.h"

#include "core/application/GameManager.h"
#include "gameplay/modules/GameplayStageModule.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "ui/internal/LiveHandler.h"

#include <algorithm>

namespace Fernix::Core::Gameplaymodules::UI {

using Fernix::UI::Internal::LiveHandler;

namespace {
constexpr float kApproachRate = 5.0f;
}

void StageDisplayWidget::Describe(Platform::TypeBuilder<StageDisplayWidget>& t) {
    t.Name("Fernix.Core.Gameplaymodules.UI.StageDisplayWidget").Base<UIWidget>();
}

Fernix::UI::UIWidget& StageDisplayWidget::InstantiateWidget(Platform::Transform* parent) {
    UIWidget::InstantiateWidget(parent);
    progressSlider = instance ? instance->GetComponentInChildren<Platform::Slider>(true) : nullptr;
    if (progressSlider) progressSlider->SetValue(0.0f);
    auto& progress = GameplayStageModule::GetProgressEvent();
    // Each handler is removed before it is added, so a repeated instantiation does not move the
    // slider twice per frame.
    progress.Remove(LiveHandler<&StageDisplayWidget::SetProgress>(this));
    progress.Add(LiveHandler<&StageDisplayWidget::SetProgress>(this));
    GameManager::UpdateEvent().Remove(LiveHandler<&StageDisplayWidget::SetSlider>(this));
    GameManager::UpdateEvent().Add(LiveHandler<&StageDisplayWidget::SetSlider>(this));
    return *this;
}

void StageDisplayWidget::SetSlider() {
    Platform::Slider* slider = progressSlider.Get();
    if (!slider) return;
    // A frame of 0.02 s gives t = 0.1, so a slider at 0.2 with target 0.7 moves to 0.25. Frames
    // longer than 0.2 s would pass the target without the clamp; with it they land on it.
    const float t = std::clamp(Platform::Time::DeltaTime() * kApproachRate, 0.0f, 1.0f);
    slider->SetValue(slider->Value() + (targetProgres - slider->Value()) * t);
}

} // namespace Fernix::Core::Gameplaymodules::UI
