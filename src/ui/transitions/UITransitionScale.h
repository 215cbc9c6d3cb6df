#pragma once
// Scales the target along growCurve over p, without touching its alpha.

#include "platform/curves/AnimationCurve.h"
#include "ui/transitions/UITransition.h"

namespace Fernix::UI::Internal {

class UITransitionScale : public UITransition {
    FERNIX_REFLECTED(UITransitionScale)
public:
    Platform::AnimationCurve growCurve;

    void StartTransition(int direction, Callback<> callback, Platform::RectTransform* target) override;
    void DoTransition(float p, int direction) override;
    void SetSize(Platform::RectTransform* target, float p);

    static void Describe(Platform::TypeBuilder<UITransitionScale>& t);
};

} // namespace Fernix::UI::Internal
