/*
 * Checks how a line of points with widths becomes a flat band of triangles turned to the viewer.
 * StrokeStrip gets the points and a view vector and returns plain vertices, six for each stretch
 * between neighbouring points.
 */
#include "desktop/render/StrokeGeometry.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace Fernix::Desktop;
using namespace Fernix::Platform;

namespace {

Vector3 PositionOf(const FlatVertex& vertex) {
    return {vertex.x, vertex.y, vertex.z};
}

TEST(StrokeGeometry, ABandFacesTheViewerWithItsWidthAtEachPoint) {
    // Along +X, seen from -Z: the band spreads along Y.
    const std::vector<StrokePoint> points = {{{0, 0, 0}, 2.0f, Color::red, 0.0f},
                                             {{4, 0, 0}, 1.0f, Color::blue, 1.0f}};
    const std::vector<FlatVertex> strip = StrokeStrip(points, {0, 0, -1});
    // One stretch is two triangles of three vertices.
    ASSERT_EQ(strip.size(), 6u);
    float low = 0, high = 0;
    for (const FlatVertex& vertex : strip) {
        const Vector3 p = PositionOf(vertex);
        EXPECT_FLOAT_EQ(p.z, 0.0f);
        // Half of each point's own width: 2 at x = 0 gives 1, and 1 at x = 4 gives 0.5.
        const float halfWidth = p.x == 0.0f ? 1.0f : 0.5f;
        EXPECT_FLOAT_EQ(std::abs(p.y), halfWidth);
        EXPECT_EQ(Color(vertex.r, vertex.g, vertex.b, vertex.a), p.x == 0.0f ? Color::red : Color::blue);
        EXPECT_FLOAT_EQ(vertex.u, p.x / 4.0f);
        low = std::min(low, p.y), high = std::max(high, p.y);
    }
    // From -1 to 1: the band lies on both sides of the line, not on one.
    EXPECT_FLOAT_EQ(high - low, 2.0f);
}

TEST(StrokeGeometry, CornersTurnWithTheAverageDirection) {
    // An elbow: up the Y axis, then along X. The middle pair sits across the diagonal.
    const std::vector<StrokePoint> points = {{{0, -2, 0}, 1.0f, Color::white, 0.0f},
                                             {{0, 0, 0}, 1.0f, Color::white, 0.5f},
                                             {{2, 0, 0}, 1.0f, Color::white, 1.0f}};
    const std::vector<FlatVertex> strip = StrokeStrip(points, {0, 0, -1});
    ASSERT_EQ(strip.size(), 12u);
    const Vector3 middle = PositionOf(strip[1]); // the second point's first side
    // The average of up and right is the diagonal; half the width across it is 0.5 × 0.707 = 0.354
    // on each axis, the root of 0.125. The absolute value leaves open which side comes first.
    EXPECT_NEAR(std::abs(middle.x), std::sqrt(0.125f), 1e-5f);
    EXPECT_NEAR(std::abs(middle.y), std::sqrt(0.125f), 1e-5f);
}

TEST(StrokeGeometry, OnePointMakesNoBand) {
    // A stretch needs two points, so one or none gives an empty result.
    EXPECT_TRUE(StrokeStrip({{{1, 1, 1}, 1.0f, Color::white, 0.0f}}, {0, 0, -1}).empty());
    EXPECT_TRUE(StrokeStrip({}, {0, 0, -1}).empty());
}

} // namespace
