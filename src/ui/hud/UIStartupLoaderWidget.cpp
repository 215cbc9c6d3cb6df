/*
 * Chains two timed events, 1 s and then 3 s, that end in the same routine a connection report
 * calls. Both timers use live handlers, so a cover destroyed early is not called back.
 */
#include "ui/hud/UIStartupLoaderWidget.h"

#include "core/timekeeping/TimeManager.h"
#include "ui/internal/LiveHandler.h"

namespace Fernix::UI {

namespace {
constexpr float kListenDelay = 1.0f;
constexpr float kConnectionWait = 3.0f;
} // namespace

void UIStartupLoaderWidget::Describe(Platform::TypeBuilder<UIStartupLoaderWidget>& t) {
    t.Name("Fernix.UI.UIStartupLoaderWidget").Base<UIWidget>();
}

UIWidget& UIStartupLoaderWidget::Activate() {
    UIWidget::Activate();
    Timekeeping::TimeManager::SetTimedEvent(
        kListenDelay, Internal::LiveHandler<&UIStartupLoaderWidget::AddListeners>(this));
    return *this;
}

void UIStartupLoaderWidget::AddListeners() {
    Timekeeping::TimeManager::SetTimedEvent(
        kConnectionWait, Internal::LiveHandler<&UIStartupLoaderWidget::WaitedForConnection>(this));
}

void UIStartupLoaderWidget::OnConnection() {
    // The timer and a report can both arrive; the flag lets only the first one start the hide.
    if (HasConnected) return;
    // The completion may run after the widget has gone, so it checks a Ref instead of using this.
    const Platform::Ref<UIWidget> live(this);
    Hide(
        true,
        [live] {
            if (live) live->Destroy();
        },
        false);
    HasConnected = true;
}

void UIStartupLoaderWidget::OnConnection(const nlohmann::json& /*data*/) {
    OnConnection();
}

} // namespace Fernix::UI
