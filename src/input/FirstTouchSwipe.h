#pragma once
// The swipe of the first touch, read alike by the input manager and by the board: where the touch
// began is remembered, and on the frame it ends the movement from there is normalised (a zero
// movement stays zero) and classified (SwipeClassifier). Other touches do not count, nor does a
// cancelled one. The three positions are the caller's own fields: a start that was not seen leaves
// the previous one in place.

#include "input/SwipeDirection.h"
#include "platform/math/Vector2.h"

#include <vector>

namespace Fernix::Input {

// One frame of the first touch: the directions its swipe counts as on the frame it ends, else none.
std::vector<SwipeDirection> ReadFirstTouchSwipe(Platform::Vector2& firstPressPos,
                                                Platform::Vector2& secondPressPos,
                                                Platform::Vector2& currentSwipe, float deadPoint);

} // namespace Fernix::Input
