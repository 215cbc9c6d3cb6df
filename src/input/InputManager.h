#pragma once
// The framework's touch-gesture component, for games built on the framework. From its Ready on it
// reads the first touch every frame (on the game manager's per-frame event; see FirstTouchSwipe)
// and, when that touch ends, raises OnSwipe with each direction its movement counts as. The length
// of the movement plays no part. The start of a touch is remembered across touches, so a touch
// whose start was not seen is measured from the previous start, or from (0, 0). The skateboarding
// game reads its swipes itself (SkateboardController).

#include "core/components/Component.h"
#include "input/SwipeEvent.h"
#include "platform/math/Vector2.h"

namespace Fernix::Input {

class InputManager : public Core::Component<> {
    FERNIX_REFLECTED(InputManager)
public:
    static Events::SwipeEvent& OnSwipe();

    // Authored: the threshold that a swipe's main component must pass.
    float deadPoint = 0.0f;
    // Authored; the detection does not use them.
    float lastswipe = 0.0f;
    float swipeTimeOut = 0.0f;

    // Where the current touch began, where the last one ended, and the last swipe's unit direction.
    Platform::Vector2 firstPressPos;
    Platform::Vector2 secondPressPos;
    Platform::Vector2 currentSwipe;

    static void Describe(Platform::TypeBuilder<InputManager>& t);

protected:
    void Ready() override;
    void DestroyNow() override;

private:
    void CheckForSwipe();
};

} // namespace Fernix::Input
