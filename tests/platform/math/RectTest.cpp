/*
 * Pins the edge rules of Rect with hand-computed numbers: which points count as inside, how
 * negative sizes behave, when two rectangles overlap, and how points map to the 0 to 1 range and
 * back.
 */
#include "platform/math/Rect.h"

#include <gtest/gtest.h>

using Fernix::Platform::Rect;
using Fernix::Platform::Vector2;
using Fernix::Platform::Vector3;

TEST(Rect, ContainsIncludesTheMinimumEdgesOnly) {
    const Rect rect{10, 20, 30, 40};
    EXPECT_EQ(rect.Center(), Vector2(25, 40));
    EXPECT_EQ(rect.Max(), Vector2(40, 60));
    EXPECT_TRUE(rect.Contains(Vector2(10, 20)));
    EXPECT_TRUE(rect.Contains(Vector2(39.9f, 59.9f)));
    EXPECT_FALSE(rect.Contains(Vector2(40, 30)));
    EXPECT_FALSE(rect.Contains(Vector2(20, 60)));
    EXPECT_FALSE(rect.Contains(Vector2(9.9f, 30)));
}

TEST(Rect, InvertedRectanglesCountOnlyWhenAllowed) {
    // Negative sizes extend down from (10, 10), so this covers 5 to 10 on both axes, and (7, 7)
    // counts as inside only when inversion is allowed.
    const Rect inverted{10, 10, -5, -5};
    EXPECT_FALSE(inverted.Contains(Vector2(7, 7)));
    EXPECT_TRUE(inverted.Contains(Vector3(7, 7, 0), true));
    const Rect other{6, 6, 2, 2};
    EXPECT_FALSE(inverted.Overlaps(other));
    EXPECT_TRUE(inverted.Overlaps(other, true));
}

TEST(Rect, OverlapsNeedsSharedArea) {
    const Rect rect{0, 0, 10, 10};
    EXPECT_TRUE(rect.Overlaps({5, 5, 10, 10}));
    EXPECT_TRUE(rect.Overlaps({2, 2, 1, 1}));
    EXPECT_FALSE(rect.Overlaps({10, 0, 5, 5})); // touching edges only
    EXPECT_FALSE(rect.Overlaps({0, -6, 5, 5}));
}

TEST(Rect, NormalizedPointsClampToTheRectangle) {
    const Rect rect = Rect::MinMaxRect(0, 10, 20, 30);
    // (5 - 0) / 20 gives 0.25 and (25 - 10) / 20 gives 0.75.
    EXPECT_EQ(Rect::PointToNormalized(rect, {5, 25}), Vector2(0.25f, 0.75f));
    EXPECT_EQ(Rect::PointToNormalized(rect, {-5, 40}), Vector2(0, 1));
    EXPECT_EQ(Rect::NormalizedToPoint(rect, {0.5f, 0.5f}), Vector2(10, 20));
}
