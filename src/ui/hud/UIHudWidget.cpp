/*
 * Tracks the HUD for the current context and lets other widgets join it. InstantiateWidget records
 * the HUD, and AddWidgetToHud, which is static, finds it through that record; a widget offered
 * earlier is ignored and not queued.
 */
#include "ui/hud/UIHudWidget.h"

#include "platform/context/Context.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Fernix::UI {

namespace {

struct HudState {
    bool isActive = false;
    Platform::Ref<UIHudWidget> hudInstance;
};

HudState& State() {
    return Platform::Context::Current().State<HudState>();
}

} // namespace

void UIHudWidget::Describe(Platform::TypeBuilder<UIHudWidget>& t) {
    t.Name("Fernix.UI.UIHudWidget").Base<UIWidget>();
}

bool UIHudWidget::isActive() {
    return State().isActive;
}

UIHudWidget* UIHudWidget::hudInstance() {
    return State().hudInstance.Get();
}

UIWidget& UIHudWidget::InstantiateWidget(Platform::Transform* parent) {
    UIWidget::InstantiateWidget(parent);
    State().hudInstance = this;
    State().isActive = true;
    return *this;
}

void UIHudWidget::AddWidgetToHud(UIWidget* widget) {
    UIHudWidget* hud = hudInstance();
    // The HUD is recorded even if its clone could not be made, so the clone is checked separately.
    if (!hud || !widget || !hud->instance) return;
    auto* column = hud->instance->GetComponentInChildren<Platform::VerticalLayoutGroup>(true);
    // A clone without a vertical layout group takes the widget directly under its root.
    widget->Activate(column ? &column->GetTransform() : &hud->instance->GetTransform());
}

} // namespace Fernix::UI
