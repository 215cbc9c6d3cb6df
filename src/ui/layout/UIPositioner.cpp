/*
 * Watches the rectangle's height and repositions it only when the height differs from the last one
 * handled. Update depends on the reference cached in Awake.
 */
#include "ui/layout/UIPositioner.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Fernix::UI {

namespace {
constexpr float kMovedSquared = 1e-10f;
}

void UIPositioner::Describe(Platform::TypeBuilder<UIPositioner>& t) {
    t.Name("Fernix.UI.UIPositioner").Base<Behaviour>();
    t.Field("minus", &UIPositioner::minus);
}

void UIPositioner::Awake() {
    rectTransform = Platform::RectOf(*this);
}

void UIPositioner::Update() {
    Platform::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    const float height = rect->SizeDelta().y;
    // oldsize starts at 0, so a rectangle of zero height stays where it is until it grows.
    if (height == oldsize) return;
    // A height of 80 gives y = 40, or -40 with minus.
    const Platform::Vector2 position{rect->AnchoredPosition().x, height * (minus ? -0.5f : 0.5f)};
    rect->SetAnchoredPosition(position);
    // The limit is a squared distance: moves under 0.00001 units skip the forced rebuild.
    if ((position - oldPos).SqrMagnitude() >= kMovedSquared) {
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        Platform::Canvas::ForceUpdateCanvases();
    }
    oldPos = position;
    oldsize = height;
}

} // namespace Fernix::UI
