#pragma once
// The start-up cover: shown at activation and faded out, then destroyed, once the game is ready (or
// at the first connection report, whichever comes first).

#include "ui/widgets/UIWidget.h"

#include <nlohmann/json_fwd.hpp>

namespace Fernix::UI {

class UIStartupLoaderWidget : public UIWidget {
    FERNIX_REFLECTED(UIStartupLoaderWidget)
public:
    bool HasConnected = false;

    using UIWidget::Activate;
    UIWidget& Activate() override;
    // Hide and destroy the cover, once.
    void OnConnection();
    void OnConnection(const nlohmann::json& data);

    static void Describe(Platform::TypeBuilder<UIStartupLoaderWidget>& t);

private:
    void GameReady();
};

} // namespace Fernix::UI
