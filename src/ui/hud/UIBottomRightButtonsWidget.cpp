/*
 * Keeps a column of entry buttons and announces when it is ready for them. Activate records the
 * column in state held by the current context and raises the ready event after a short delay.
 * AddButton attaches a new button to that recorded column and then restyles the whole column,
 * since each addition changes which button is at the top.
 */
#include "ui/hud/UIBottomRightButtonsWidget.h"

#include "platform/context/Context.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "ui/widgets/UIButtonWidget.h"

namespace Fernix::UI {

using Platform::Ref;

namespace {

constexpr float kReadyDelay = 0.1f;

struct ColumnState {
    Ref<UIBottomRightButtonsWidget> instance;
    Platform::Event<UIBottomRightButtonsWidget*> onReady;
};

ColumnState& State() {
    return Platform::Context::Current().State<ColumnState>();
}

} // namespace

void UIBottomRightButtonsWidget::Describe(Platform::TypeBuilder<UIBottomRightButtonsWidget>& t) {
    using W = UIBottomRightButtonsWidget;
    t.Name("Fernix.UI.UIBottomRightButtonsWidget").Base<UIWidget>();
    t.Field("buttonPrefab", &W::buttonPrefab).Field("topButtonSprite", &W::topButtonSprite);
    t.Field("middleButtonSprite", &W::middleButtonSprite).Field("bottomButtonSprite", &W::bottomButtonSprite);
}

UIBottomRightButtonsWidget* UIBottomRightButtonsWidget::instance() {
    return State().instance.Get();
}

Platform::Event<UIBottomRightButtonsWidget*>& UIBottomRightButtonsWidget::OnReady() {
    return State().onReady;
}

UIWidget& UIBottomRightButtonsWidget::Activate() {
    State().instance = this;
    Platform::Tweens::DelayedCall(kReadyDelay, [] {
        // The state is read when the delay ends, so listeners get the column recorded by then,
        // even if another was activated in the meantime.
        ColumnState& state = State();
        state.onReady.Raise(state.instance.Get());
        // Clearing after the raise makes each listener run once; a later activation reaches only
        // those added since.
        state.onReady.Clear();
    });
    return UIWidget::Activate();
}

UIButtonWidget* UIBottomRightButtonsWidget::AddButton(Callback<> eventCallback, Platform::Sprite* image) {
    UIButtonWidget* widget = UIButtonWidget::New(buttonPrefab.Get());
    UIBottomRightButtonsWidget* column = instance();
    // With no recorded column the widget is returned without being activated and without
    // eventCallback attached.
    if (!widget || !column) return widget;
    widget->Activate(column->GetTransform());
    widget->buttonEvent.Add([eventCallback] {
        if (eventCallback) eventCallback();
    });
    Platform::Button* button = widget->GetButton();
    // The icon belongs to the button's first child; a button without children, or whose first
    // child has no image, does not show the given sprite.
    if (button && button->GetTransform().ChildCount() > 0)
        if (auto* icon = button->GetTransform().GetChild(0)->GetGameObject()->GetComponent<Platform::Image>())
            icon->SetSprite(image);
    column->Restyle();
    return widget;
}

void UIBottomRightButtonsWidget::Restyle() {
    Platform::Transform* clone = GetTransform();
    if (!clone || clone->ChildCount() == 0) return;
    // All get the middle sprite first, then the ends overwrite theirs. Two buttons end as bottom
    // and top; a single one is both first and last and ends with the top sprite, as that is set
    // last.
    for (Platform::Transform* child : clone->Children())
        SetSprite(*child, middleButtonSprite.Get());
    SetSprite(*clone->GetChild(0), bottomButtonSprite.Get());
    SetSprite(*clone->GetChild(clone->ChildCount() - 1), topButtonSprite.Get());
}

void UIBottomRightButtonsWidget::SetSprite(Platform::Transform& transformToAffect,
                                           Platform::Sprite* spriteToApply) {
    if (auto* image = transformToAffect.GetGameObject()->GetComponentInChildren<Platform::Image>(true))
        image->SetSprite(spriteToApply);
}

} // namespace Fernix::UI
