/*
 * Sets up the showcase of items that come in amounts. An animated showcase is scaled to 0.6 and
 * handed to an overridable hook that may add motion; a still one is scaled to 0.8 and gets the
 * amount as a text label. Both paths end in the parent class's set-up, which receives the same
 * arguments.
 */
#include "unlockables/ui/UIModalUnlockableRendererMultipleContent.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/text/UIText.h"
#include "unlockables/MultipleUnlockable.h"

#include <string>

namespace Fernix::Unlockables::UI {

using Platform::GameObject;
using Platform::Vector3;

namespace {

constexpr float kAnimatedScale = 0.6f;
constexpr float kStillScale = 0.8f;
constexpr float kAmountFontSize = 35.0f;
const Platform::Vector4 kAmountMargin{0.0f, 0.0f, 0.0f, -15.0f};

// The label is a child of the display, so it shrinks with it: at the still scale of 0.8 the font
// size of 35 appears as 28.
void AddAmountText(GameObject& displayObject, const MultipleUnlockable& counted) {
    GameObject* holder = GameObject::Create(UIModalUnlockableRendererMultipleContent::AmountTextName,
                                            Platform::TypeOf<Platform::RectTransform>());
    holder->SetLayer(displayObject.Layer());
    holder->GetTransform().SetParent(&displayObject.GetTransform(), false);
    auto& rect = static_cast<Platform::RectTransform&>(holder->GetTransform());
    // Anchors at opposite corners with zero offsets make the label fill the display whatever its
    // size, so the bottom-right alignment follows the picture's corner.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    auto* text = holder->AddComponent<Fernix::UI::UIText>();
    text->SetText(std::to_string(counted.amount));
    text->SetBold(true);
    text->SetAlignment(Platform::TextAlignment::BottomRight);
    text->SetMargin(kAmountMargin);
    text->SetFontSize(kAmountFontSize);
    // The label covers the whole display, so it must not catch clicks meant for what lies beneath.
    text->SetRaycastTarget(false);
}

} // namespace

void UIModalUnlockableRendererMultipleContent::Describe(Platform::TypeBuilder<UIModalUnlockableRendererMultipleContent>& t) {
    t.Name("Fernix.Unlockables.UI.UIModalUnlockableRendererMultipleContent").Base<UIModalUnlockableRendererContent>();
}

void UIModalUnlockableRendererMultipleContent::SetupShowcase(GameObject& displayObject, Unlockable& unlockable,
                                                             bool animate) {
    if (animate) {
        displayObject.GetTransform().SetLocalScale(Vector3::one * kAnimatedScale);
        SetupAnimatedRenderer(displayObject, unlockable);
    } else {
        displayObject.GetTransform().SetLocalScale(Vector3::one * kStillScale);
        // An item without an amount is still shown, just without a label.
        if (const auto* counted = dynamic_cast<const MultipleUnlockable*>(&unlockable)) AddAmountText(displayObject, *counted);
    }
    UIModalUnlockableRendererContent::SetupShowcase(displayObject, unlockable, animate);
}

// Empty rather than pure, so a page with no animation of its own can still show animated items at
// the smaller scale.
void UIModalUnlockableRendererMultipleContent::SetupAnimatedRenderer(GameObject&, Unlockable&) {}

} // namespace Fernix::Unlockables::UI
