/*
 * Turns one frame of touch input into swipe directions; what must last from one frame to the next
 * is kept in the caller's variables.
 */
#include "input/FirstTouchSwipe.h"

#include "input/SwipeClassifier.h"
#include "platform/input/Input.h"

namespace Fernix::Input {

std::vector<SwipeDirection> ReadFirstTouchSwipe(Platform::Vector2& firstPressPos,
                                                Platform::Vector2& secondPressPos,
                                                Platform::Vector2& currentSwipe, float deadPoint) {
    using Platform::TouchPhase;
    if (Platform::Input::TouchCount() == 0) return {};
    const Platform::Touch touch = Platform::Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) firstPressPos = touch.position;
    if (touch.phase != TouchPhase::Ended) return {};
    secondPressPos = touch.position;
    // From (100, 100) to (100, 300) this gives (0, 1), which counts as up for a dead point of 0.5,
    // however long the swipe was.
    currentSwipe = (secondPressPos - firstPressPos).Normalized();
    return ClassifySwipe(currentSwipe, deadPoint);
}

} // namespace Fernix::Input
