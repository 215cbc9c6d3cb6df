#pragma once
// A fade whose target also scales along growCurve over p.

#include "ui/transitions/UITransitionFade.h"

namespace Fernix::UI {

class UITransitionGrow : public UITransitionFade {
    FERNIX_REFLECTED(UITransitionGrow)
public:
    Platform::AnimationCurve growCurve;

    void StartTransition(int direction, Callback<> callback, Platform::RectTransform* target) override;
    void DoTransition(float p, int direction) override;
    void SetSize(Platform::RectTransform* target, float p);

    static void Describe(Platform::TypeBuilder<UITransitionGrow>& t);
};

} // namespace Fernix::UI
