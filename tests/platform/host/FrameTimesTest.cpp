/*
 * Checks the statistics over a run of frame times: mean, percentiles, worst frame and its index.
 * TimesOf adds the samples in the order given, which matters for WorstIndex but not for the
 * percentiles.
 */
#include "platform/host/FrameTimes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace Fernix::Platform;

namespace {

FrameTimes TimesOf(const std::vector<double>& milliseconds) {
    FrameTimes times;
    for (const double ms : milliseconds)
        times.Add(ms);
    return times;
}

} // namespace

TEST(FrameTimes, PercentilesTakeTheNearestRankWhateverTheOrder) {
    // A hundred frames of 1 to 100 ms, added out of order.
    std::vector<double> shuffled;
    // As 37 and 100 share no factor, i * 37 % 100 takes every value from 0 to 99 once. For i = 3
    // it gives 11, so 12 ms.
    for (int i = 0; i < 100; ++i)
        shuffled.push_back((i * 37) % 100 + 1.0);
    const FrameTimes times = TimesOf(shuffled);
    // The rank is the fraction times the count, rounded up and at least 1. With 100 frames 0.99
    // takes the 99th, while 0.991 gives 99.1 and takes the 100th.
    const struct {
        double fraction, expected;
    } cases[] = {{0.0, 1.0}, {0.5, 50.0}, {0.99, 99.0}, {0.991, 100.0}, {1.0, 100.0}};
    for (const auto& c : cases)
        EXPECT_EQ(times.Percentile(c.fraction), c.expected) << c.fraction;
    EXPECT_DOUBLE_EQ(times.Mean(), 50.5);
}

TEST(FrameTimes, OneLongFrameShowsInTheWorstAndTheTailButHardlyInTheMean) {
    std::vector<double> frames(199, 5.0);
    // Inserted at position 120, hence the worst index. The mean is (199 * 5 + 300) / 200 = 6.475.
    // Of 200 frames, 0.99 takes rank 198, still 5 ms, and 0.999 takes rank 200, the long one.
    frames.insert(frames.begin() + 120, 300.0);
    const FrameTimes times = TimesOf(frames);
    EXPECT_EQ(times.Worst(), 300.0);
    EXPECT_EQ(times.WorstIndex(), 120);
    EXPECT_EQ(times.Percentile(0.99), 5.0);
    EXPECT_EQ(times.Percentile(0.999), 300.0);
    EXPECT_NEAR(times.Mean(), 6.475, 1e-9);
}

TEST(FrameTimes, NoFramesReadAsZeroAndABadFractionIsRefused) {
    const FrameTimes none;
    EXPECT_EQ(none.Mean(), 0.0);
    EXPECT_EQ(none.Percentile(0.99), 0.0);
    EXPECT_EQ(none.Worst(), 0.0);
    // Zero would be a valid index, so -1 stands for no frames.
    EXPECT_EQ(none.WorstIndex(), -1);
    const FrameTimes some = TimesOf({1.0, 2.0});
    // NaN compares false with both bounds, so it has to be refused as well as values outside 0 to
    // 1.
    for (const double bad : {-0.1, 1.5, std::nan("")})
        EXPECT_THROW(some.Percentile(bad), std::invalid_argument) << bad;
}
