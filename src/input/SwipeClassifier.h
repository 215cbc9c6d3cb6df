#pragma once
// Which directions a swipe counts as. Given the swipe's unit direction (x, y) and the dead point d,
// the tests below run in this order and each that holds yields its direction:
//   up:    y > d and |x| < 0.5
//   down:  y < d and |x| < 0.5
//   left:  x < d and |y| < 0.5
//   right: x > d and |y| < 0.5
// So only a direction within 30 degrees of an axis counts, and for d between -0.866 and 0.866 a
// non-zero swipe yields at most one direction. A zero swipe yields down and left for a positive d,
// up and right for a negative one, nothing for 0.

#include "input/SwipeDirection.h"
#include "platform/math/Vector2.h"

#include <vector>

namespace Fernix::Input {

std::vector<SwipeDirection> ClassifySwipe(Platform::Vector2 direction, float deadPoint);

} // namespace Fernix::Input
