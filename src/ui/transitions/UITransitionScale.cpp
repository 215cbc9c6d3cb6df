/*
 * Drives only the target's scale: StartTransition ends a running tween, sets the first pose and
 * starts the base tween, and each step passes p through growCurve to ScaleTarget.
 */
#include "ui/transitions/UITransitionScale.h"

#include "platform/ui/RectTransform.h"
#include "ui/transitions/TransitionPoses.h"

namespace Fernix::UI::Internal {

void UITransitionScale::Describe(Platform::TypeBuilder<UITransitionScale>& t) {
    t.Name("Fernix.UI.Internal.UITransitionScale").Base<UITransition>();
    t.Field("growCurve", &UITransitionScale::growCurve);
}

void UITransitionScale::SetSize(Platform::RectTransform* target, float p) {
    ScaleTarget(target, growCurve.Evaluate(p));
}

void UITransitionScale::StartTransition(int direction, Callback<> callback, Platform::RectTransform* target) {
    Stop(); // a running tween ends first, so the new one starts from its end pose
    // The pose is set before the tween starts, so the target does not keep its old scale until the
    // first step.
    SetSize(target, direction == 1 ? 0.0f : 1.0f);
    UITransition::StartTransition(direction, std::move(callback), target);
}

void UITransitionScale::DoTransition(float p, int /*direction*/) {
    SetSize(targetTransform.Get(), p);
}

} // namespace Fernix::UI::Internal
