/*
 * Ties a button in the widget's clone to buttonEvent: activation makes the clone, finds its button
 * and subscribes InvokeButton, which raises the event on a press.
 */
#include "ui/widgets/UIButtonWidget.h"

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/internal/LiveHandler.h"

namespace Fernix::UI {

void UIButtonWidget::Describe(Platform::TypeBuilder<UIButtonWidget>& t) {
    t.Name("Fernix.UI.UIButtonWidget").Base<UIWidget>();
    t.Field("buttonEvent", &UIButtonWidget::buttonEvent);
    t.Field("timeOutFromStart", &UIButtonWidget::timeOutFromStart);
}

UIButtonWidget* UIButtonWidget::New(Platform::GameObject* widgetPrefab) {
    return NewFor<UIButtonWidget>(widgetPrefab);
}

UIWidget& UIButtonWidget::Activate(Platform::Transform* parent) {
    UIWidget::Activate(parent);
    timeOut = false;
    timeOutFromStart += static_cast<float>(Platform::Time::GameTime());
    ListenToButton();
    return *this;
}

UIWidget& UIButtonWidget::Activate() {
    // The base overload calls Activate(parent) virtually, so the override above has already
    // subscribed; the second ListenToButton replaces that handler and does not add another.
    UIWidget::Activate();
    ListenToButton();
    return *this;
}

Platform::Button* UIButtonWidget::GetButton() const {
    return instance ? instance->GetComponentInChildren<Platform::Button>(true) : nullptr;
}

void UIButtonWidget::InvokeButton() {
    timeOut = true;
    buttonEvent.Invoke();
}

void UIButtonWidget::ListenToButton() {
    Platform::Button* button = GetButton();
    if (!button) return;
    const auto handler = Internal::LiveHandler<&UIButtonWidget::InvokeButton>(this);
    // Removing first keeps one subscription, so a press after repeated activation raises
    // buttonEvent once.
    button->onClick.Remove(handler);
    button->onClick.Add(handler);
}

} // namespace Fernix::UI
