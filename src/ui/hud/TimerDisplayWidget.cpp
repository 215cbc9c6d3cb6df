/*
 * Writes the remaining time whenever the timer module reports a change. InstantiateWidget only
 * subscribes SetTime and writes nothing itself, so the template's own text stays until the first
 * event arrives.
 */
#include "ui/hud/TimerDisplayWidget.h"

#include "gameplay/modules/GameplayTimerModule.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/StyledText.h"
#include "ui/internal/Formatting.h"
#include "ui/internal/LiveHandler.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"

namespace Fernix::Core::Gameplaymodules::UI {

namespace {
constexpr int kWarningFrom = 10;
constexpr int kDigits = 2;
} // namespace

void TimerDisplayWidget::Describe(Platform::TypeBuilder<TimerDisplayWidget>& t) {
    t.Name("Fernix.Core.Gameplaymodules.UI.TimerDisplayWidget").Base<UIWidget>();
}

Fernix::UI::UIWidget& TimerDisplayWidget::InstantiateWidget(Platform::Transform* parent) {
    UIWidget::InstantiateWidget(parent);
    const auto handler = Fernix::UI::Internal::LiveHandler<&TimerDisplayWidget::SetTime>(this);
    // Removing first avoids a second subscription when the widget is instantiated again.
    GameplayModules::GameplayTimerModule::OnTimeChange().Remove(handler);
    GameplayModules::GameplayTimerModule::OnTimeChange().Add(handler);
    return *this;
}

void TimerDisplayWidget::SetTime(int timeLeft) {
    // The text is looked up on each call, inactive children included, so no reference to an
    // earlier clone is kept.
    auto* text = instance ? instance->GetComponentInChildren<Platform::StyledText>(true) : nullptr;
    if (!text) return;
    text->SetText(Fernix::UI::Internal::ZeroPadded(timeLeft, kDigits));
    // The colour is set on every change, so a time that rises from 10 to 11 turns dark again.
    // Without settings the digits still update and keep their colour.
    if (const Fernix::UI::ApplicationUIData* defaults = Fernix::UI::UIManager::Defaults())
        text->SetColor(timeLeft > kWarningFrom ? defaults->darkFontColor : defaults->noColor);
}

} // namespace Fernix::Core::Gameplaymodules::UI
