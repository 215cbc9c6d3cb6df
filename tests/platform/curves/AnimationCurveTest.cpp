/*
 * Checks curve evaluation against formulas and hand-worked values, then key editing and tangent
 * smoothing. Evaluation between keys is cubic Hermite interpolation; outside them the two wrap
 * modes decide. The editing checks build on each other, so each expected index depends on the
 * calls before it.
 */
#include "platform/curves/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using Fernix::Platform::AnimationCurve;
using Fernix::Platform::CurveWrapMode;
using Fernix::Platform::Keyframe;

namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();
}

TEST(AnimationCurve, EmptyIsZeroAndOneKeyIsConstant) {
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    // The tangents of 1 must have no effect, since there is no second key to form a segment with.
    const AnimationCurve single({Keyframe(2.0f, 5.0f, 1.0f, 1.0f)});
    for (const float t : {-10.0f, 2.0f, 10.0f}) EXPECT_EQ(single.Evaluate(t), 5.0f);
}

TEST(AnimationCurve, EaseInOutIsTheSmoothstepPolynomial) {
    // Zero tangents reduce the Hermite form to 3p^2 - 2p^3; at p = 0.25 that is 0.1875 - 0.03125 =
    // 0.15625.
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    for (const float p : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f})
        EXPECT_NEAR(curve.Evaluate(p), 3 * p * p - 2 * p * p * p, 1e-6f) << p;
}

TEST(AnimationCurve, HermiteScalesTangentsBySegmentLength) {
    // Only the out-tangent of the first key: value = h10(p) * tangent * dt, h10 = p^3 - 2p^2 + p.
    const AnimationCurve curve({{0, 0, 0, 2}, {2, 0, 0, 0}});
    // The segment is 2 long, so p maps to time 2p. Of the two factors of 2, one is the tangent and
    // one the length: p = 0.5 gives 0.125 * 4 = 0.5.
    for (const float p : {0.25f, 0.5f, 0.75f})
        EXPECT_NEAR(curve.Evaluate(p * 2.0f), (p * p * p - 2 * p * p + p) * 2.0f * 2.0f, 1e-6f) << p;
    // Only the in-tangent of the second key: h11 = p^3 - p^2.
    const AnimationCurve incoming({{0, 0, 0, 0}, {4, 0, 3, 0}});
    // Time 1 of 4 is p = 0.25, so the value is -3/64 * 12 = -0.5625.
    EXPECT_NEAR(incoming.Evaluate(1.0f), (1 / 64.0f - 1 / 16.0f) * 3.0f * 4.0f, 1e-6f);
}

TEST(AnimationCurve, ValuesAtKeysAndLinearSegments) {
    const AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
    for (const float t : {1.0f, 1.5f, 2.0f, 3.0f}) EXPECT_NEAR(line.Evaluate(t), 2.0f * t, 1e-6f) << t;
    const AnimationCurve keyed({{0, 1, 0, 5}, {1, -2, 7, -1}, {3, 4, 0.5f, 0}});
    EXPECT_FLOAT_EQ(keyed.Evaluate(0), 1.0f);
    EXPECT_FLOAT_EQ(keyed.Evaluate(1), -2.0f);
    EXPECT_FLOAT_EQ(keyed.Evaluate(3), 4.0f);
    EXPECT_EQ(AnimationCurve::Constant(0, 5, 7).Evaluate(2.5f), 7.0f);
    // Equal start and end times would put two keys at one time, so a single key remains.
    EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 6).Length(), 1);
}

TEST(AnimationCurve, InfiniteTangentsMakeSteps) {
    // An infinite tangent on either end of a segment is enough to hold the left value: the first
    // segment has it on its left key, the second on its right key.
    const AnimationCurve steps({{0, 1, 0, kInfinity}, {1, 5, 0, 0}, {2, 9, kInfinity, 0}});
    EXPECT_EQ(steps.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(steps.Evaluate(0.999f), 1.0f);
    EXPECT_EQ(steps.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(steps.Evaluate(1.5f), 5.0f);
    EXPECT_EQ(steps.Evaluate(2.0f), 9.0f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    struct Case {
        CurveWrapMode mode;
        float before, beforeValue, after, afterValue;
    };
    // On the line value == time over [0, 2].
    const Case cases[] = {
        {CurveWrapMode::Clamp, -1.0f, 0.0f, 3.0f, 2.0f},
        {CurveWrapMode::Loop, -0.5f, 1.5f, 2.5f, 0.5f},
        {CurveWrapMode::Loop, -4.25f, 1.75f, 7.0f, 1.0f},
        {CurveWrapMode::PingPong, -0.5f, 0.5f, 2.5f, 1.5f},
        {CurveWrapMode::PingPong, -3.0f, 1.0f, 4.5f, 0.5f},
    };
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
        curve.preWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.before), c.beforeValue, 1e-5f) << static_cast<int>(c.mode) << " " << c.before;
        EXPECT_NEAR(curve.Evaluate(c.after), 2.0f, 1e-5f) << "post stays clamped";
        curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.after), c.afterValue, 1e-5f) << static_cast<int>(c.mode) << " " << c.after;
    }
}

TEST(AnimationCurve, KeyEditingKeepsTimeOrder) {
    // The keys are passed out of order to show that the constructor sorts them.
    AnimationCurve curve({{2, 20}, {0, 0}});
    EXPECT_EQ(curve.keys.front().time, 0.0f);
    EXPECT_EQ(curve.AddKey(Keyframe(1, 10)), 1);
    // A second key at an occupied time is refused with -1 and the existing one stays.
    EXPECT_EQ(curve.AddKey(Keyframe(1, 99)), -1);
    EXPECT_EQ(curve.AddKey(3, 30), 3);
    EXPECT_FLOAT_EQ(curve.keys[3].inTangent, 10.0f); // smoothed from its left neighbour
    // Moving the key from 0 to 2.5 leaves the times 1, 2, 2.5, 3, so its new index is 2.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2.5f, 25)), 2);
    EXPECT_EQ(curve.keys[2], Keyframe(2.5f, 25));
    // Another key already at the new time: the old time is kept.
    EXPECT_EQ(curve.MoveKey(2, Keyframe(1, -1)), 2);
    EXPECT_EQ(curve.keys[2].time, 2.5f);
    EXPECT_EQ(curve.keys[2].value, -1.0f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.Length(), 3);
    // Three keys are left, so index 3 is one past the end.
    EXPECT_THROW(curve.MoveKey(3, Keyframe()), std::out_of_range);
    EXPECT_THROW(curve.RemoveKey(-1), std::out_of_range);
}

TEST(AnimationCurve, SmoothTangentsAverageTheNeighbourSlopes) {
    AnimationCurve curve({{0, 0}, {1, 2}, {3, 2}});
    // The slopes beside the middle key are 2 and 0. Weight 0 takes their plain mean, 1, regardless
    // of segment length, and weight 1 below takes the left slope, 2.
    curve.SmoothTangents(1, 0.0f);
    EXPECT_FLOAT_EQ(curve.keys[1].inTangent, 1.0f);
    EXPECT_FLOAT_EQ(curve.keys[1].outTangent, 1.0f);
    curve.SmoothTangents(1, 1.0f);
    EXPECT_FLOAT_EQ(curve.keys[1].outTangent, 2.0f);
    // The first key has no left neighbour, so the slope to its right, 2, is used.
    curve.SmoothTangents(0, 0.0f);
    EXPECT_FLOAT_EQ(curve.keys[0].outTangent, 2.0f);
}
