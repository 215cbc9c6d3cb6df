// Which directions a swipe's unit direction counts as, for a dead point of 0, above and below.

#include "input/SwipeClassifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Fernix;
using Input::SwipeDirection;
using Platform::Vector2;

namespace {

Vector2 AtDegrees(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

TEST(SwipeClassifierTest, OnlyDirectionsWithinThirtyDegreesOfAnAxisCountAndTheDeadPointDecidesTheSide) {
    using enum SwipeDirection;
    struct Case {
        Vector2 direction;
        float deadPoint;
        std::vector<SwipeDirection> expected;
    };
    const Case cases[] = {
        {Vector2::up, 0.0f, {up}},
        {Vector2::down, 0.0f, {down}},
        {Vector2::left, 0.0f, {left}},
        {Vector2::right, 0.0f, {right}},
        {AtDegrees(29.0f), 0.0f, {right}},
        {AtDegrees(31.0f), 0.0f, {}},
        {AtDegrees(45.0f), 0.0f, {}},
        {AtDegrees(59.0f), 0.0f, {}},
        {AtDegrees(61.0f), 0.0f, {up}},
        {AtDegrees(-120.0f), 0.0f, {}},
        {AtDegrees(-100.0f), 0.0f, {down}},
        // A zero swipe: nothing at 0, below a positive dead point, above a negative one.
        {Vector2::zero, 0.0f, {}},
        {Vector2::zero, 0.3f, {down, left}},
        {Vector2::zero, -0.3f, {up, right}},
        // A dead point within ±0.866 still leaves one direction to every counted swipe.
        {Vector2::up, 0.8f, {up}},
        {Vector2::down, 0.8f, {down}},
        {Vector2::down, -0.8f, {down}},
        {AtDegrees(25.0f), 0.8f, {right}},
        // Beyond it an axis swipe can fail its own test and fall to the opposite one.
        {AtDegrees(25.0f), 0.95f, {left}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction.ToString() + " dead point " + std::to_string(c.deadPoint));
        EXPECT_EQ(Input::ClassifySwipe(c.direction, c.deadPoint), c.expected);
    }
}
