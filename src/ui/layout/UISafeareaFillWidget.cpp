/*
 * Activate places the widget next to the manager's widget area and subscribes Update to the game
 * manager's event. Update then derives height and position from the two rectangles, and does
 * nothing while either is missing.
 */
#include "ui/layout/UISafeareaFillWidget.h"

#include "core/application/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/internal/LiveHandler.h"
#include "ui/widgets/UIManager.h"

using namespace Fernix;

void UISafeareaFillWidget::Describe(Platform::TypeBuilder<UISafeareaFillWidget>& t) {
    t.Name("UISafeareaFillWidget").Base<UIWidget>();
}

UI::UIWidget& UISafeareaFillWidget::Activate() {
    UI::UIManager* manager = UI::UIManager::Instance();
    Platform::Transform* widgetArea = manager ? manager->uiParent.Get() : nullptr;
    // With no manager or widget area, this falls back to plain activation without subscribing to
    // updates.
    if (!widgetArea) return UIWidget::Activate();
    UIWidget::Activate(widgetArea->Parent());
    panel = dynamic_cast<Platform::RectTransform*>(widgetArea);
    widgetArea->SetAsLastSibling();
    const auto update = UI::Internal::LiveHandler<&UISafeareaFillWidget::Update>(this);
    // Live handlers for the same method and object are equal, so removing first keeps a second
    // activation from subscribing twice.
    Core::GameManager::UpdateEvent().Remove(update);
    Core::GameManager::UpdateEvent().Add(update);
    return *this;
}

void UISafeareaFillWidget::Update() {
    Platform::RectTransform* fill = GetRectTransform();
    Platform::RectTransform* parent = fill ? fill->ParentRect() : nullptr;
    if (!parent || !panel) return;
    const float free = parent->GetRect().height - panel->GetRect().height;
    fill->SetSizeDelta({fill->SizeDelta().x, free});
    // A parent 1000 high and a panel 900 high leave 100, placed at y = -50.
    fill->SetAnchoredPosition({fill->AnchoredPosition().x, -free / 2.0f});
}
