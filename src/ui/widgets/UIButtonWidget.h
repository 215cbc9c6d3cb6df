#pragma once
// A widget whose template holds a button: a press raises buttonEvent. The base of dialog options
// and of the HUD's buttons.

#include "ui/events/PersistentEvent.h"
#include "ui/widgets/UIWidget.h"

namespace Fernix::Platform {
class Button;
}

namespace Fernix::UI {

class UIButtonWidget : public UIWidget {
    FERNIX_REFLECTED(UIButtonWidget)
public:
    // Raised when the button is pressed; content may bind calls to it.
    Events::PersistentEvent buttonEvent;
    // Each activation adds the current time; nothing in the framework reads it or timeOut.
    float timeOutFromStart = 0.0f;
    bool timeOut = false;

    // Made as UIWidget::New makes a widget, with the same error for a template without rectangle.
    static UIButtonWidget* New(Platform::GameObject* widgetPrefab);

    using UIWidget::Activate;
    UIWidget& Activate() override;
    UIWidget& Activate(Platform::Transform* parent) override;

    // The first button in the clone and its children, or none.
    Platform::Button* GetButton() const;
    void InvokeButton();

    static void Describe(Platform::TypeBuilder<UIButtonWidget>& t);

private:
    // Subscribes InvokeButton to the button exactly once.
    void ListenToButton();
};

} // namespace Fernix::UI
