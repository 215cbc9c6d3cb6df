/*
 * Picks the title text once, when the widget is instantiated, from the game state at that moment;
 * a later change of state does not update it. The work is skipped when the clone or its text part
 * is missing.
 */
#include "ui/gameover/UIGameOverTitleWidget.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "ui/text/UIText.h"

namespace Fernix::UI {

void UIGameOverTitleWidget::Describe(Platform::TypeBuilder<UIGameOverTitleWidget>& t) {
    t.Name("Fernix.UI.UIGameOverTitleWidget").Base<UIModalContent>();
    t.Field("titleDisplay", &UIGameOverTitleWidget::titleDisplay);
    t.Field("successKey", &UIGameOverTitleWidget::successKey)
        .Field("failedKey", &UIGameOverTitleWidget::failedKey);
}

UIWidget& UIGameOverTitleWidget::InstantiateWidget(Platform::Transform* parent) {
    UIModalContent::InstantiateWidget(parent);
    UIText* display = instance ? titleDisplay.Reflect(*instance) : nullptr;
    if (!display) return *this;
    const Core::GameplayObject* gameplay = Core::GameManager::GetGameplayObject();
    // Only the Succeeded state gives the success text. Any other state, and a missing game, falls
    // back to the failed text.
    const bool succeeded = gameplay && gameplay->GetGameState() == Core::GameplayObject::GameState::Succeeded;
    display->SetText(succeeded ? successKey.ToString() : failedKey.ToString());
    return *this;
}

} // namespace Fernix::UI
