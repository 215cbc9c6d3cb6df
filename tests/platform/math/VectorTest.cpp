/*
 * Checks the vector arithmetic for two, three and four components against values small enough to
 * work out by hand. Comparing whole vectors with EXPECT_EQ goes through their approximate
 * equality, so rounding is tolerated there; scalar results that may round use EXPECT_FLOAT_EQ or
 * EXPECT_NEAR instead. The tests share no state and can run in any order.
 */
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <gtest/gtest.h>

#include <cmath>

using Fernix::Platform::Vector2;
using Fernix::Platform::Vector3;
using Fernix::Platform::Vector4;

TEST(Vector3, EqualityIsApproximate) {
    // The tolerance lies between these two cases: a difference of about 1e-6 is still equal, one
    // of 1e-4 is not.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
}

TEST(Vector3, CrossFollowsTheEngineAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
}

TEST(Vector3, NormalizedIsZeroForTinyVectors) {
    EXPECT_EQ(Vector3(0, 3, 4).Normalized(), Vector3(0, 0.6f, 0.8f));
    const Vector3 tiny = Vector3(1e-6f, 0, 0).Normalized();
    // Compares the bare float because vector equality is approximate and would also accept a tiny
    // non-zero result as zero.
    EXPECT_EQ(tiny.x, 0.0f);
    Vector3 v{0, 0, 5};
    v.Normalize();
    EXPECT_EQ(v, Vector3::forward);
}

TEST(Vector3, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a{0, 0, 0}, b{10, 20, 30};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, 10, 15));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20, 40, 60));
}

TEST(Vector3, MoveTowardsStepsAndStopsAtTheTarget) {
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3.0f), Vector3(3, 0, 0));
    // The target is 5 away, so a step of 10 lands exactly on it; the step of 2.5 below covers half
    // the way.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 3, 4}, 10.0f), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 3, 4}, 2.5f), Vector3(0, 1.5f, 2.0f));
}

TEST(Vector3, ProjectionsAndReflection) {
    const Vector3 v{3, 4, 5};
    // The axis need not be of unit length: the dot product 8 over the squared length 4 gives 2,
    // times (0, 2, 0). A zero axis projects to zero instead of dividing by zero.
    EXPECT_EQ(Vector3::Project(v, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero), v);
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up), Vector3(1, 1, 0));
}

TEST(Vector3, AnglesInDegrees) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3::right), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3::back), 180.0f);
    // A zero vector has no direction; the result is 0 rather than the NaN a division by its length
    // would give.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::right), 0.0f);
    // Turning from forward to right is clockwise seen from above: positive about up.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f);
}

TEST(Vector3, ClampMagnitudeShortensOnlyLongVectors) {
    EXPECT_EQ(Vector3::ClampMagnitude({0, 30, 40}, 5.0f), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 10.0f), Vector3(0, 3, 4));
}

TEST(Vector3, SlerpTurnsDirectionAndLerpsLength) {
    const float s = std::sqrt(0.5f);
    EXPECT_EQ(Vector3::Slerp(Vector3::right, Vector3::forward, 0.5f), Vector3(s, 0, s));
    // Length and direction blend separately: lengths 1 and 3 meet at 2, while the 90 degree turn
    // is half done at 45.
    const Vector3 longer = Vector3::Slerp(Vector3::right, Vector3::forward * 3.0f, 0.5f);
    EXPECT_FLOAT_EQ(longer.Magnitude(), 2.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(longer, Vector3::right), 45.0f);
    EXPECT_EQ(Vector3::Slerp(Vector3::right, Vector3::forward, 2.0f), Vector3::forward);
    // Opposite vectors still turn through a perpendicular direction.
    const Vector3 half = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    // Infinitely many directions are perpendicular to right, so only the right angle and the unit
    // length are checked, not which one was picked.
    EXPECT_NEAR(Vector3::Dot(half, Vector3::right), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(half.Magnitude(), 1.0f);
}

TEST(Vector3, SmoothDampArrivesWithoutOvershoot) {
    Vector3 position{0, 0, 0}, velocity{0, 0, 0};
    const Vector3 target{3, -4, 12};
    for (int frame = 0; frame < 300; ++frame) {
        // The velocity is updated through its reference and must be carried from frame to frame.
        // The 300 frames make 5 seconds, 25 times the smoothing time. The path starts at the
        // origin and the target is 13 away (9 + 16 + 144 = 169), so a distance above 13 means
        // overshoot.
        position = Vector3::SmoothDamp(position, target, velocity, 0.2f, 1e9f, 1.0f / 60.0f);
        ASSERT_LE(Vector3::Distance(position, {0, 0, 0}), 13.0f + 1e-4f);
    }
    EXPECT_NEAR(Vector3::Distance(position, target), 0.0f, 1e-3f);
}

TEST(Vector3, ConvertsToAndFromVector2) {
    const Vector3 fromTwo = Vector2(1, 2);
    EXPECT_EQ(fromTwo.z, 0.0f);
    const Vector2 fromThree = Vector3(1, 2, 3);
    EXPECT_EQ(fromThree, Vector2(1, 2));
    const Vector3 fromFour = Vector4(1, 2, 3, 4);
    EXPECT_EQ(fromFour, Vector3(1, 2, 3));
}

TEST(Vector3, ToStringUsesTwoDecimals) {
    EXPECT_EQ(Vector3(1, 2.5f, -3.126f).ToString(), "(1.00, 2.50, -3.13)");
    EXPECT_EQ(Vector2(0.5f, 2).ToString(), "(0.50, 2.00)");
}

TEST(Vector2, AnglesAndPerpendicular) {
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 1.0f), Vector2(0.6f, 0.8f));
}

TEST(Vector4, LengthAndNormalize) {
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).Magnitude(), 2.0f);
    EXPECT_EQ(Vector4(0, 0, 0, 2).Normalized(), Vector4(0, 0, 0, 1));
    EXPECT_EQ(Vector4::Lerp(Vector4::zero, Vector4::one, 3.0f), Vector4::one);
}
