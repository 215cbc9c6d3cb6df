/*
 * Runs a fade and a scale from one p: the start puts the target in its first pose, and each step
 * sets the scale and then the alpha.
 */
#include "ui/transitions/UITransitionGrow.h"

#include "platform/ui/RectTransform.h"
#include "ui/transitions/TransitionPoses.h"

namespace Fernix::UI {

void UITransitionGrow::Describe(Platform::TypeBuilder<UITransitionGrow>& t) {
    t.Name("Fernix.UI.UITransitionGrow").Base<UITransitionFade>();
    t.Field("growCurve", &UITransitionGrow::growCurve);
}

void UITransitionGrow::SetSize(Platform::RectTransform* target, float p) {
    Internal::ScaleTarget(target, growCurve.Evaluate(p));
}

void UITransitionGrow::StartTransition(int direction, Callback<> callback, Platform::RectTransform* target) {
    Stop(); // a running tween ends first, so the new one starts from its end pose
    // p is 0 when hidden and 1 when shown, so a show starts at 0 and a hide at 1.
    const float start = direction == 1 ? 0.0f : 1.0f;
    SetSize(target, start);
    CollectGraphics(target);
    RememberAlphas(direction);
    SetAlpha(target, start, direction);
    // Calls UITransition directly, past the fade's own start, because the graphics and alphas were
    // prepared above.
    UITransition::StartTransition(direction, std::move(callback), target);
}

void UITransitionGrow::DoTransition(float p, int direction) {
    Platform::RectTransform* target = targetTransform.Get();
    SetSize(target, p);
    if (target) SetAlpha(target, p, direction);
}

} // namespace Fernix::UI
