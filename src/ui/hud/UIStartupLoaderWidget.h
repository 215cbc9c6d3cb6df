#pragma once
// The start-up cover: shown at activation and hidden, then destroyed, 4 s later (or at the first
// connection report, whichever comes first).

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
    void AddListeners();
    void WaitedForConnection() { OnConnection(); }
};

} // namespace Fernix::UI
