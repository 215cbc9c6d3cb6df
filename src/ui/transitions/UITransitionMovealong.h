#pragma once
// Slides the target in from 500 units left of its home position when it shows, and out to 500
// units right of it when it hides, along curve(p). The home position is captured once.

#include "platform/curves/AnimationCurve.h"
#include "platform/math/Vector2.h"
#include "ui/transitions/UITransition.h"

#include <optional>

namespace Fernix::UI {

class UITransitionMovealong : public Internal::UITransition {
    FERNIX_REFLECTED(UITransitionMovealong)
public:
    struct StartData {
        Platform::Vector2 originalPosition;
    };

    std::optional<StartData> startData;
    Platform::AnimationCurve curve;
    Platform::Vector2 startPosition;
    Platform::Vector2 targetPosition;

    void StartTransition(int direction, Callback<> callback, Platform::RectTransform* target) override;
    void DoTransition(float p, int direction) override;

    static void Describe(Platform::TypeBuilder<UITransitionMovealong>& t);
};

} // namespace Fernix::UI
