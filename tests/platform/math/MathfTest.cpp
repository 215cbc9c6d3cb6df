/*
 * Fixes the edge behaviour of the scalar maths helpers: ties in rounding, saturation, wrapping,
 * clamping and empty input. The tests are independent tables of inputs and expected outputs, apart
 * from SmoothDamp, which carries a velocity from one call to the next. Callers may lean on these
 * exact results, so a change in a helper has to keep them.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Mathf = Fernix::Platform::Mathf;

TEST(Mathf, RoundGoesHalfToEven) {
    struct Case {
        float in, out;
    };
    for (const Case c : {Case{0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f}, {3.5f, 4.0f}, {-0.5f, -0.0f},
                         {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.4f, 2.0f}, {2.6f, 3.0f}, {-2.6f, -3.0f}}) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    // -0.0f compares equal to 0.0f, so the table cannot tell them apart; the sign bit has to be
    // checked separately.
    EXPECT_TRUE(std::signbit(Mathf::Round(-0.5f)));
}

TEST(Mathf, ToIntConversionsSaturateInsteadOfOverflowing) {
    // Casting an out-of-range float or NaN to int is undefined in C++, so the helpers must handle
    // those before the cast: large values stop at the int limits and NaN gives 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::CeilToInt(std::nanf("")), 0);
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
}

TEST(Mathf, SignOfZeroIsOne) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(Mathf, LerpClampsAndLerpUnclampedExtrapolates) {
    struct Case {
        float t, clamped, unclamped;
    };
    for (const Case c : {Case{0.25f, 12.5f, 12.5f}, {-1.0f, 10.0f, 0.0f}, {2.0f, 20.0f, 30.0f}}) {
        EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, c.t), c.clamped) << c.t;
        EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, c.t), c.unclamped) << c.t;
    }
}

TEST(Mathf, InverseLerpClampsAndIsZeroForAnEmptyRange) {
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    // Reversed ends still work: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Equal ends would divide by zero, so the answer is 0 wherever the value lies.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
}

TEST(Mathf, RepeatAndPingPongWrapNegativeAndLargeTimes) {
    struct Case {
        float t, repeat, pingPong;
    };
    // With length 2, Repeat has period 2 and PingPong period 4. For t = -0.5, Repeat gives 1.5,
    // while PingPong wraps to 3.5 on the way back down, which is 4 - 3.5 = 0.5.
    for (const Case c : {Case{0.5f, 0.5f, 0.5f}, {2.5f, 0.5f, 1.5f}, {-0.5f, 1.5f, 0.5f}, {4.5f, 0.5f, 0.5f},
                         {3.0f, 1.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, 2.0f), c.repeat) << c.t;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, 2.0f), c.pingPong) << c.t;
    }
}

TEST(Mathf, AnglesTakeTheShortWayRound) {
    struct Case {
        float from, to, delta;
    };
    // A half turn comes out as +180, not -180: 540 wraps to 180. -190 wraps to 170.
    for (const Case c : {Case{10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f},
                         {0.0f, 540.0f, 180.0f}, {0.0f, -190.0f, 170.0f}, {720.0f, 30.0f, 30.0f}})
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.from, c.to), c.delta) << c.from << " -> " << c.to;
    // The engine's LerpAngle does not wrap its result.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    // t is clamped to 1, giving 350 + 20 = 370, the same direction as 10.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 3.0f), 370.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // A step larger than the 20 degrees left returns the target as passed in, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(Mathf, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Mathf, ApproximatelyIsRelativeAndTolerantNearZero) {
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // Near 1e6 neighbouring floats lie 0.0625 apart, so 0.5 is a relative difference of only 5e-7.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, SmoothDampApproachesWithoutOvershootAndRespectsMaxSpeed) {
    float value = 0.0f, velocity = 0.0f, previous = 0.0f;
    // 200 frames at 1/60 s are about 3.3 s, eleven times the smoothing time, enough to settle
    // within 0.001.
    for (int frame = 0; frame < 200; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_GE(value, previous);
        ASSERT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    velocity = 0.0f;
    // At speed 2 for 0.1 s the value may move 0.2 at most, however far the target is.
    const float limited = Mathf::SmoothDamp(0.0f, 1000.0f, velocity, 1.0f, 2.0f, 0.1f);
    EXPECT_LE(limited, 2.0f * 0.1f + 1e-4f);

    // A zero time step must change neither value nor velocity; dividing by it would spoil both.
    velocity = 5.0f;
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 5.0f);
}

TEST(Mathf, MinMaxOfListsAndClamp) {
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 7.5f}), 7.5f);
    EXPECT_EQ(Mathf::Min({3, -1, 7}), -1);
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
}
