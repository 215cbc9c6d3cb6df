/*
 * Establishes the rotation conventions: axis directions, Euler order, angle ranges, composition
 * and interpolation. Expected values come from simple axis turns or from applying the quaternion
 * to vectors, so the checks concern the rotation and seldom its four components. That matters
 * because q and -q turn everything alike; ExpectSameRotation therefore measures the angle between
 * two results, while one test covers the sign-sensitive ==. Degenerate input such as zero vectors,
 * opposite directions and vertical views has its own cases.
 */
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <cmath>

using Fernix::Platform::Quaternion;
using Fernix::Platform::RandomGenerator;
using Fernix::Platform::Vector3;

namespace {

// Same rotation, whatever the sign of the quaternion.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    // Angle gives 0 for q and -q, which == would treat as different; the limit is a hundredth of a
    // degree.
    EXPECT_LT(Quaternion::Angle(actual, expected), 0.01f) << actual << " vs " << expected;
}

} // namespace

TEST(Quaternion, EulerRotatesTheEngineAxes) {
    struct Case {
        Vector3 euler, input, output;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right}, {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{0, 0, 90}, Vector3::right, Vector3::up},      {{0, -90, 0}, Vector3::forward, Vector3::left},
        {{-90, 0, 0}, Vector3::forward, Vector3::up},   {{0, 180, 0}, Vector3::right, Vector3::left},
    };
    // The signs follow a left-handed system: +90 about Y turns forward to the right, and +90 about
    // X tips it down.
    for (const Case& c : cases) EXPECT_EQ(Quaternion::Euler(c.euler) * c.input, c.output) << c.euler;
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Vector3 euler{30, 60, 45};
    // In a product the rightmost factor acts first, so Z stands last here although it is applied
    // first.
    const Quaternion expected = Quaternion::AngleAxis(euler.y, Vector3::up) *
                                Quaternion::AngleAxis(euler.x, Vector3::right) *
                                Quaternion::AngleAxis(euler.z, Vector3::forward);
    ExpectSameRotation(Quaternion::Euler(euler), expected);
    const Vector3 v{1, 2, 3};
    const Vector3 stepByStep = Quaternion::Euler(0, euler.y, 0) *
                               (Quaternion::Euler(euler.x, 0, 0) * (Quaternion::Euler(0, 0, euler.z) * v));
    EXPECT_EQ(Quaternion::Euler(euler) * v, stepByStep);
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Angles are brought into one turn, -30 becoming 330 and 370 becoming 10. At a pitch of 90 or
    // 270 yaw and roll turn about the same line, so many pairs fit; the expected answer keeps roll
    // at 0.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},    {{89, 0, 0}, {89, 0, 0}},     {{-30, 200, 370}, {330, 200, 10}},
        {{270, 10, 0}, {270, 10, 0}},    {{0, -90, 0}, {0, 270, 0}},   {{45, 135, 315}, {45, 135, 315}},
        {{90, 45, 0}, {90, 45, 0}},      {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 angles = Quaternion::Euler(c.in).EulerAngles();
        EXPECT_NEAR(angles.x, c.out.x, 1e-2f) << c.in;
        EXPECT_NEAR(angles.y, c.out.y, 1e-2f) << c.in;
        EXPECT_NEAR(angles.z, c.out.z, 1e-2f) << c.in;
    }
}

TEST(Quaternion, EulerAnglesDescribeTheSameRotationForAnyInput) {
    // A fixed seed makes a failure repeatable.
    RandomGenerator random(7);
    for (int i = 0; i < 500; ++i) {
        const Quaternion q = random.Rotation();
        const Vector3 angles = q.EulerAngles();
        for (float a : {angles.x, angles.y, angles.z}) {
            // Rounding may leave an angle a hair under 0, hence the small slack at the lower end.
            ASSERT_GT(a, -0.01f);
            ASSERT_LT(a, 360.0f);
        }
        // The angles themselves need not match any source angles, so they are turned back into a
        // quaternion and compared as a rotation.
        ASSERT_LT(Quaternion::Angle(Quaternion::Euler(angles), q), 0.05f) << q;
    }
}

TEST(Quaternion, LookRotationPointsForwardAlongTheDirection) {
    ExpectSameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity);
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0));
    ExpectSameRotation(Quaternion::LookRotation(Vector3::back), Quaternion::Euler(0, 180, 0));
    // This up is not perpendicular to the direction, their dot product being 2 - 0.6 = 1.4, so it
    // can serve only as a hint.
    const Vector3 direction{1, 2, -3}, up{0, 1, 0.2f};
    const Quaternion q = Quaternion::LookRotation(direction, up);
    EXPECT_EQ(q * Vector3::forward, direction.Normalized());
    const Vector3 rotatedUp = q * Vector3::up;
    // The resulting up must be at right angles to the view direction, yet still lean to the side
    // of the requested up.
    EXPECT_NEAR(Vector3::Dot(rotatedUp, direction), 0.0f, 1e-5f);
    EXPECT_GT(Vector3::Dot(rotatedUp, up), 0.0f);
}

TEST(Quaternion, LookRotationHandlesDegenerateInput) {
    ExpectSameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Straight up with the default up vector: the shortest turn from forward, as the engine does.
    const Quaternion q = Quaternion::LookRotation(Vector3::up);
    EXPECT_EQ(q * Vector3::forward, Vector3::up);
    // Looking straight up is a pitch of -90, which EulerAngles reports as 270.
    EXPECT_NEAR(q.EulerAngles().x, 270.0f, 1e-3f);
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
    // Opposite directions have a zero cross product and so no unique axis; both such pairs need a
    // fallback. The others show that vector length does not matter and that parallel input works.
    const Vector3 pairs[][2] = {
        {{1, 0, 0}, {0, 1, 0}}, {{1, 2, 3}, {-3, 0.5f, 2}}, {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-2, 0, 0}},
        {{0, 2, 0}, {0, 3, 0}},
    };
    for (const auto& [from, to] : pairs)
        EXPECT_EQ(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized()) << from << to;
    // A zero vector has no direction to turn from, so no rotation results.
    ExpectSameRotation(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, CompositionInverseAndAngle) {
    const Quaternion a = Quaternion::Euler(10, 70, -20), b = Quaternion::Euler(-45, 5, 100);
    const Vector3 v{0.5f, -2, 4};
    // (a * b) applies b first and then a, the same order as nesting the two calls.
    EXPECT_EQ((a * b) * v, a * (b * v));
    ExpectSameRotation(Quaternion::Inverse(a) * a, Quaternion::identity);
    EXPECT_EQ(Quaternion::Inverse(a) * (a * v), v);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // Negating all four components leaves the rotation unchanged, so the angle is 0 even though
    // the components differ.
    const Quaternion negated{-a.x, -a.y, -a.z, -a.w};
    EXPECT_EQ(Quaternion::Angle(a, negated), 0.0f);
    // The engine's == is sign sensitive.
    EXPECT_FALSE(a == negated);
    EXPECT_TRUE(Quaternion::AngleAxis(90, Vector3::up) == Quaternion::Euler(0, 90, 0));
}

TEST(Quaternion, InterpolationClampsAndTakesTheShortWay) {
    const Quaternion from = Quaternion::identity, to = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(from, to, 2.0f), to);
    // Without clamping, t = 2 carries on past the target to twice 90 degrees.
    ExpectSameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0, 180, 0));
    ExpectSameRotation(Quaternion::Lerp(from, to, -1.0f), from);
    // A yaw of 350 is the same as -10, so the short way passes through -5 at the midpoint; the
    // long way would pass through 175.
    const Quaternion far = Quaternion::Euler(0, 350, 0);
    const Quaternion negatedFar{-far.x, -far.y, -far.z, -far.w};
    ExpectSameRotation(Quaternion::Slerp(from, negatedFar, 0.5f), Quaternion::Euler(0, -5, 0));
    ExpectSameRotation(Quaternion::Lerp(from, negatedFar, 0.5f), Quaternion::Euler(0, -5, 0));
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::RotateTowards(Quaternion::identity, to, 10)),
                10.0f, 1e-2f);
    // A step beyond the remaining 90 degrees lands on the target and does not swing past it.
    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity, to, 720), to);
}

TEST(Quaternion, AngleAxisRoundTripsAndNormalizeHandlesZero) {
    float angle = 0;
    Vector3 axis;
    // The axis has length 2 going in and must come back with length 1.
    Quaternion::AngleAxis(120, {0, 0, 2}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120.0f, 1e-3f);
    EXPECT_EQ(axis, Vector3::forward);
    Quaternion::identity.ToAngleAxis(angle, axis);
    // The axis is not checked here, since with angle 0 any axis describes the identity.
    EXPECT_EQ(angle, 0.0f);
    // A zero quaternion has no length to divide by, so the identity takes its place.
    ExpectSameRotation(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity);
    const Quaternion scaled = Quaternion::Normalize({0, 0, 0, 3});
    EXPECT_FLOAT_EQ(scaled.w, 1.0f);
}
