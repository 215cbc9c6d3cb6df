/*
 * Builds an image panel in code and places it against its parent. The constructor creates, parents
 * and sizes the object, then runs SetPosition and after it SetMargin. That order matters, because
 * SetMargin measures the sized rectangle and overwrites the position that SetPosition has just
 * written.
 */
#include "ui/layout/UIDisplayPanel.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"

namespace Fernix::UI {

using Platform::Vector2;

UIDisplayPanel::UIDisplayPanel(Platform::RectTransform* parentRect, Position panelPosition, Vector2 size,
                               float margin)
    : parent(parentRect) {
    auto* object =
        Platform::GameObject::Create("Fernix.UI.UIDisplayPanel", Platform::TypeOf<Platform::RectTransform>());
    auto* image = object->AddComponent<Platform::Image>();
    auto& rect = static_cast<Platform::RectTransform&>(object->GetTransform());
    panel = &rect;
    rect.SetParent(parentRect, false);
    rect.SetSizeDelta(size);
    // Without UI settings the panel is still built, just with no sprite assigned here.
    if (const ApplicationUIData* defaults = UIManager::Defaults())
        image->SetSprite(defaults->panelBackground.Get());
    SetPosition(rect, panelPosition);
    SetMargin(rect, margin, panelPosition);
}

void UIDisplayPanel::SetPosition(Platform::RectTransform& panelToAffect, Position position) {
    // The middle of the upper edge, kept by the cases below that only break.
    Vector2 minimum{0.5f, 1.0f};
    Vector2 maximum{0.5f, 1.0f};
    switch (position) {
    case Position::Center:
        // Anchors at opposite corners stretch the panel over its parent; in the other cases both
        // anchors meet in one point.
        minimum = {0.0f, 0.0f}, maximum = {1.0f, 1.0f};
        break;
    case Position::Right:
        minimum = maximum = {1.0f, 0.5f};
        break;
    case Position::Bottom:
        minimum = maximum = {0.5f, 0.0f};
        break;
    case Position::Top:
    case Position::Left:
        break;
    }
    panelToAffect.SetAnchorMin(minimum);
    panelToAffect.SetAnchorMax(maximum);
    panelToAffect.SetPosition(Platform::Vector3::zero);
}

void UIDisplayPanel::SetMargin(Platform::RectTransform& panel, float margin, Position panelPosition) {
    // Reads the current size, so the size delta and anchors must be set before this call.
    const Vector2 size = panel.GetRect().Size();
    switch (panelPosition) {
    case Position::Left:
    case Position::Right:
        // A width of 200 and a margin of 10 give an anchored x of -210.
        panel.SetAnchoredPosition({-(size.x + margin), 0.0f});
        break;
    case Position::Top:
    case Position::Bottom:
        // A height of 100 and a margin of 10 give a local y of 110.
        panel.SetLocalPosition({0.0f, size.y + margin, 0.0f});
        break;
    case Position::Center:
        panel.SetAnchoredPosition({0.0f, 0.0f});
        break;
    }
}

} // namespace Fernix::UI
