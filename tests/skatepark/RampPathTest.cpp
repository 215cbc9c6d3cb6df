// The ramp path: 119 points for 50 segments a curve, the centre twice, air columns above the lips,
// and the second half the mirror image of the first.

#include "skatepark/board/RampPath.h"

#include <gtest/gtest.h>

using namespace Skatepark;
using Fernix::Platform::Vector3;

namespace {

const Vector3 kLip{-5.5f, 5.0f, 0.0f};
const Vector3 kCorner{-5.5f, 0.0f, 0.0f};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

} // namespace

TEST(RampPathTest, FiftySegmentsMakeTheNineteenAirPointsAndTwoCurvesMeetingTwiceAtTheCentre) {
    const std::vector<Vector3> path = RampPath::Build(kLip, kCorner, 1, 50);
    // 10 air points, 50 on each curve and 9 more air points: indices 0-9, 10-59, 60-109 and
    // 110-118. The columns differ by one, so path[0] has no mirrored partner.
    ASSERT_EQ(path.size(), 119u);
    EXPECT_EQ(path[59], Vector3());
    EXPECT_EQ(path[60], Vector3());
    // The first curve point is at t = 1/50 = 0.02, one step past the lip; the last, at index 59,
    // is at t = 1, the centre.
    ExpectNear(path[10], RampPath::CalculateQuadraticBezierPoint(0.02f, kLip, kCorner, Vector3()));
    ExpectNear(path[109], RampPath::Invert(path[10]));
    for (int i = 0; i < 10; ++i)
        ExpectNear(path[i], path[10] + Vector3(0.0f, 10.0f - static_cast<float>(i), 0.0f));
    for (int i = 110; i < 119; ++i)
        ExpectNear(path[i], path[109] + Vector3(0.0f, static_cast<float>(i - 109), 0.0f));
    // Mirrored indices add up to 119: 10 pairs with 109, and 59 with 60, the two centre points.
    for (int i = 10; i < 60; ++i)
        ExpectNear(path[119 - i], RampPath::Invert(path[i]));
}

TEST(RampPathTest, TheCountFollowsTheSegmentsAndAnEmptyCurveHasNoAirColumn) {
    // 10 + 10 + 10 + 9: with fewer segments the curves shrink, but the air columns keep their
    // length.
    EXPECT_EQ(RampPath::Build(kLip, kCorner, 1, 10).size(), 39u);
    EXPECT_TRUE(RampPath::Build(kLip, kCorner, 1, 0).empty());
    EXPECT_TRUE(RampPath::Build(kLip, kCorner, 0, 50).empty()) << "no curve, no points";
}

TEST(RampPathTest, TheBezierRunsFromTheLipThroughTheCornersPullToTheCentre) {
    ExpectNear(RampPath::CalculateQuadraticBezierPoint(0.0f, kLip, kCorner, Vector3()), kLip);
    ExpectNear(RampPath::CalculateQuadraticBezierPoint(1.0f, kLip, kCorner, Vector3()), Vector3());
    // (1-t)^2 p0 + 2t(1-t) p1 at t = 0.5.
    ExpectNear(RampPath::CalculateQuadraticBezierPoint(0.5f, kLip, kCorner, Vector3()),
               {-4.125f, 1.25f, 0.0f});
}

TEST(RampPathTest, DistanceLeavesDepthOut) {
    // 3 and 4 in x and y give 5; with the depth of 100 counted in it would be about 100.1.
    EXPECT_FLOAT_EQ(RampPath::Distance({0, 0, 0}, {3, 4, 100}), 5.0f);
}
