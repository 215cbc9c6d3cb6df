/*
 * Each step fades the target and scales it evenly on three axes from the same p, without calling
 * the base step.
 */
#include "ui/transitions/UITransitionFadeGrow.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Fernix::UI {

void UITransitionFadeGrow::Describe(Platform::TypeBuilder<UITransitionFadeGrow>& t) {
    t.Name("Fernix.UI.UITransitionFadeGrow").Base<UITransitionFade>();
    t.Field("growEase", &UITransitionFadeGrow::growEase);
}

void UITransitionFadeGrow::DoTransition(float p, int direction) {
    Platform::RectTransform* target = targetTransform.Get();
    if (!target) return;
    SetAlpha(target, p, direction);
    // An ease that overshoots is cut at 1, so the target does not exceed full scale.
    const float s = std::clamp(Platform::Evaluate(growEase, p), 0.0f, 1.0f);
    target->SetLocalScale({s, s, s});
}

} // namespace Fernix::UI
