#pragma once
// Slides the target between its home position and `amount` units along the slide direction from
// where it stands at the start: a show slides in from the offset to home, a hide slides out from
// home to the offset, along curve(1 - p). The home position is captured at the first start unless
// SetStartPosition gave one.

#include "platform/curves/AnimationCurve.h"
#include "platform/math/Vector2.h"
#include "ui/transitions/UITransition.h"

#include <optional>

namespace Fernix::UI {

class UITransitionMove : public Internal::UITransition {
    FERNIX_REFLECTED(UITransitionMove)
public:
    struct StartpositionData {
        Platform::Vector2 startPosition;
    };

    // Content names it "direction"; it is not the show/hide flag of the base.
    Platform::Vector2 slideDirection;
    float amount = 75.0f;
    std::optional<StartpositionData> startpositionData;
    Platform::AnimationCurve curve;
    Platform::Vector2 startPosition;
    Platform::Vector2 targetPosition;

    static UITransitionMove* New(Platform::Vector2 direction);
    void SetStartPosition(Platform::Vector2 position);

    void StartTransition(int direction, Callback<> callback, Platform::RectTransform* target) override;
    void DoTransition(float p, int direction) override;

    static void Describe(Platform::TypeBuilder<UITransitionMove>& t);
};

} // namespace Fernix::UI
