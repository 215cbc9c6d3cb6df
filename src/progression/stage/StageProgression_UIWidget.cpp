/*
 * Draws the stage counter's state on a built widget. InstantiateWidget and the end of each game
 * both go through RefreshLater, which waits briefly and then calls Refresh to move the slider and
 * set the two icons. The widget holds no stage data of its own and asks StageProgressionComponent
 * each time. Destroy takes the listener off before the base class tears the widget down.
 */
#include "progression/stage/StageProgression_UIWidget.h"

#include "core/gameplay/GameplayObject.h"
#include "platform/curves/Ease.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "progression/stage/StageProgressionComponent.h"
#include "ui/internal/LiveHandler.h"
#include "unlockables/Unlockable.h"

namespace Fernix::StageProgressionComponent::UI {

using Fernix::UI::Internal::LiveHandler;

namespace {

constexpr float kRefreshDelaySeconds = 0.1f;
constexpr float kSlideSeconds = 0.7f;

void ShowPicture(Platform::Image& icon, Platform::Sprite* sprite, Platform::Color tint) {
    icon.SetSprite(sprite);
    icon.SetColor(tint);
}

} // namespace

void StageProgression_UIWidget::Describe(Platform::TypeBuilder<StageProgression_UIWidget>& t) {
    t.Name("Fernix.StageProgressionComponent.UI.StageProgression_UIWidget").Base<Fernix::UI::UIWidget>();
    t.Field("levelProgressSlider", &StageProgression_UIWidget::levelProgressSlider);
    t.Field("currentWorldIcon", &StageProgression_UIWidget::currentWorldIcon);
    t.Field("nextWorldIcon", &StageProgression_UIWidget::nextWorldIcon);
    // Content and saves keep the field names as first authored, misspellings included.
    t.Field("unkownLevelSprite", &StageProgression_UIWidget::unknownLevelSprite);
}

Fernix::UI::UIWidget& StageProgression_UIWidget::InstantiateWidget(Platform::Transform* parent) {
    UIWidget::InstantiateWidget(parent);
    auto& gameEnded = Core::GameplayObject::OnStopAfterGameOver();
    // Removing first keeps a single listener when the widget is built again without a Destroy;
    // otherwise one game's end would refresh it twice.
    gameEnded.Remove(LiveHandler<&StageProgression_UIWidget::RefreshLater>(this));
    gameEnded.Add(LiveHandler<&StageProgression_UIWidget::RefreshLater>(this));
    RefreshLater();
    return *this;
}

void StageProgression_UIWidget::Destroy() {
    Core::GameplayObject::OnStopAfterGameOver().Remove(
        LiveHandler<&StageProgression_UIWidget::RefreshLater>(this));
    UIWidget::Destroy();
}

void StageProgression_UIWidget::RefreshLater() {
    // A game can end while nothing is built, and then there is nothing to refresh.
    if (!instance) return;
    // Advance listens to the same event, so the delay lets the refresh read the raised stage
    // whichever listener is called first.
    Platform::Tweens::DelayedCall(kRefreshDelaySeconds,
                                  LiveHandler<&StageProgression_UIWidget::Refresh>(this))
        .SetTarget(instance.Get());
}

void StageProgression_UIWidget::Refresh() {
    // Checked again because the widget may have been destroyed during the delay; ShowIcons relies
    // on this check and dereferences instance freely.
    if (!instance) return;
    // The slider starts from its present value, so entering a new world makes it run back, for
    // example from 0.8 to 0 with worlds of five stages.
    if (Platform::Slider* slider = levelProgressSlider.Reflect(*instance))
        Platform::Tweens::To(*slider, &Platform::Slider::Value, &Platform::Slider::SetValue,
                             StageProgressionComponent::GetWorldProgress(), kSlideSeconds)
            .SetEase(Platform::Ease::OutBounce);
    ShowIcons();
}

void StageProgression_UIWidget::ShowIcons() {
    if (Platform::Image* current = currentWorldIcon.Reflect(*instance)) {
        const Unlockables::Unlockable* level = StageProgressionComponent::GetLevel();
        ShowPicture(*current, level ? level->uiImage.Get() : nullptr, Platform::Color::white);
    }
    if (Platform::Image* next = nextWorldIcon.Reflect(*instance)) {
        const Unlockables::Unlockable* level = StageProgressionComponent::GetNextLevel();
        // GetNextLevel also gives null while the level lists are unusable, so the unknown picture
        // appears then too. Both branches set the tint, because a black left from an earlier
        // refresh would otherwise stay on a real picture.
        if (level)
            ShowPicture(*next, level->uiImage.Get(), Platform::Color::white);
        else
            ShowPicture(*next, unknownLevelSprite.Get(), Platform::Color::black);
    }
}

} // namespace Fernix::StageProgressionComponent::UI
