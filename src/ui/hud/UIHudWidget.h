#pragma once
// The HUD: the container of the displays that stay on screen around the game. Widgets join it under
// the first vertical layout group of its clone.

#include "ui/widgets/UIWidget.h"

namespace Fernix::UI {

class UIHudWidget : public UIWidget {
    FERNIX_REFLECTED(UIHudWidget)
public:
    // Class-wide: a HUD has been instantiated, and the HUD on screen.
    static bool isActive();
    static UIHudWidget* hudInstance();

    UIWidget& InstantiateWidget(Platform::Transform* parent) override;
    // Activates widget inside the HUD; nothing before a HUD exists.
    static void AddWidgetToHud(UIWidget* widget);

    static void Describe(Platform::TypeBuilder<UIHudWidget>& t);
};

} // namespace Fernix::UI
