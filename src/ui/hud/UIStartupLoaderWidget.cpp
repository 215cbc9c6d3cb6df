#include "ui/hud/UIStartupLoaderWidget.h"

#include "core/application/GameManager.h"
#include "ui/internal/LiveHandler.h"

namespace Fernix::UI {

void UIStartupLoaderWidget::Describe(Platform::TypeBuilder<UIStartupLoaderWidget>& t) {
    t.Name("Fernix.UI.UIStartupLoaderWidget").Base<UIWidget>();
}

// The cover hides what is not ready yet: it fades out as soon as the game is, not after a fixed wait.
UIWidget& UIStartupLoaderWidget::Activate() {
    UIWidget::Activate();
    if (Core::GameManager::GameAlive())
        GameReady();
    else
        Core::GameManager::OnGameReady().Add(Internal::LiveHandler<&UIStartupLoaderWidget::GameReady>(this));
    return *this;
}

void UIStartupLoaderWidget::GameReady() {
    Core::GameManager::OnGameReady().Remove(Internal::LiveHandler<&UIStartupLoaderWidget::GameReady>(this));
    OnConnection();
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
