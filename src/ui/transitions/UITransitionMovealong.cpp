/*
 * Slides the target horizontally between a home position, kept from the first start, and a point
 * to one side chosen by direction.
 */
#include "ui/transitions/UITransitionMovealong.h"

#include "platform/ui/RectTransform.h"

namespace Fernix::UI {

namespace {
constexpr float kTravel = 500.0f;
}

void UITransitionMovealong::Describe(Platform::TypeBuilder<UITransitionMovealong>& t) {
    t.Name("Fernix.UI.UITransitionMovealong").Base<UITransition>();
    t.Field("curve", &UITransitionMovealong::curve);
}

void UITransitionMovealong::StartTransition(int direction, Callback<> callback,
                                            Platform::RectTransform* target) {
    if (!startData) startData = StartData{target ? target->AnchoredPosition() : Platform::Vector2{}};
    const Platform::Vector2 home = startData->originalPosition;
    // This is the place for p 0, for a hide too: with home at x 20, a show uses -480 and a hide
    // 520.
    startPosition = home + Platform::Vector2{direction == 1 ? -kTravel : kTravel, 0.0f};
    targetPosition = home;
    UITransition::StartTransition(direction, std::move(callback), target);
}

void UITransitionMovealong::DoTransition(float p, int /*direction*/) {
    // The curve value is not clamped, so a curve above 1 carries the target past home.
    if (Platform::RectTransform* target = targetTransform.Get())
        target->SetAnchoredPosition(startPosition + (targetPosition - startPosition) * curve.Evaluate(p));
}

} // namespace Fernix::UI
