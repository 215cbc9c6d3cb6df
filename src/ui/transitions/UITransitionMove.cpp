/*
 * Moves the target on a straight line between two points fixed at the start of each run.
 * StartTransition works out both ends, then hands over to the base tween, and DoTransition places
 * the target for a given p.
 */
#include "ui/transitions/UITransitionMove.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Fernix::UI {

void UITransitionMove::Describe(Platform::TypeBuilder<UITransitionMove>& t) {
    t.Name("Fernix.UI.UITransitionMove").Base<UITransition>();
    t.Field("direction", &UITransitionMove::slideDirection);
    t.Field("amount", &UITransitionMove::amount);
    t.Field("curve", &UITransitionMove::curve);
}

UITransitionMove* UITransitionMove::New(Platform::Vector2 direction) {
    auto* move = Asset::Create<UITransitionMove>();
    move->slideDirection = direction;
    return move;
}

void UITransitionMove::SetStartPosition(Platform::Vector2 position) {
    // Replaces a home captured earlier too, and takes effect at the next start.
    startpositionData = StartpositionData{position};
}

void UITransitionMove::StartTransition(int direction, Callback<> callback, Platform::RectTransform* target) {
    Stop(); // a running tween ends first, so the new one starts from its end pose
    const Platform::Vector2 current = target ? target->AnchoredPosition() : Platform::Vector2{};
    // Later starts keep this home even if the target stands elsewhere by then.
    if (!startpositionData) startpositionData = StartpositionData{current};
    startPosition = startpositionData->startPosition;
    targetPosition = current + slideDirection * amount;
    UITransition::StartTransition(direction, std::move(callback), target);
}

void UITransitionMove::DoTransition(float p, int /*direction*/) {
    Platform::RectTransform* target = targetTransform.Get();
    if (!target) return;
    // With home at x 0, the offset end at 75 and a straight curve, p 0 gives 75, p 0.25 gives
    // 56.25 and p 1 gives 0.
    const float c = std::clamp(curve.Evaluate(1.0f - p), 0.0f, 1.0f);
    target->SetAnchoredPosition(startPosition + (targetPosition - startPosition) * c);
}

} // namespace Fernix::UI
