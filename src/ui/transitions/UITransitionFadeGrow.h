#pragma once
// A fade that also grows the target from nothing while it shows (and shrinks it while it hides),
// its scale following growEase over p.

#include "platform/curves/Ease.h"
#include "ui/transitions/UITransitionFade.h"

namespace Fernix::UI {

class UITransitionFadeGrow : public UITransitionFade {
    FERNIX_REFLECTED(UITransitionFadeGrow)
public:
    Platform::Ease growEase = Platform::Ease::OutQuad;

    void DoTransition(float p, int direction) override;

    static void Describe(Platform::TypeBuilder<UITransitionFadeGrow>& t);
};

} // namespace Fernix::UI
