/*
 * Tests a unit direction against the dead point and a fixed band around each axis, and collects
 * every direction that holds.
 */
#include "input/SwipeClassifier.h"

namespace Fernix::Input {

namespace {

// Both bounds are strict, so exactly 0.5 is not small.
bool Small(float component) {
    return -0.5f < component && component < 0.5f;
}

} // namespace

std::vector<SwipeDirection> ClassifySwipe(Platform::Vector2 direction, float deadPoint) {
    const float x = direction.x;
    const float y = direction.y;
    std::vector<SwipeDirection> directions;
    // With deadPoint 0.1, (0.28, 0.96) passes this test alone.
    if (y > deadPoint && Small(x)) directions.push_back(SwipeDirection::up);
    if (y < deadPoint && Small(x)) directions.push_back(SwipeDirection::down);
    if (x < deadPoint && Small(y)) directions.push_back(SwipeDirection::left);
    if (x > deadPoint && Small(y)) directions.push_back(SwipeDirection::right);
    return directions;
}

} // namespace Fernix::Input
