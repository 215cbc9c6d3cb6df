/*
 * Checks a signed span of time held as a 64-bit count of ticks, each 100 nanoseconds: its parts,
 * totals and text, its arithmetic, and the errors at the ends of its range.
 */
#include "platform/datetime/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using Fernix::Platform::TimeSpan;

TEST(TimeSpan, PartsTotalsAndTextCarryTheSignOfTheWhole) {
    struct Case {
        TimeSpan span;
        int days, hours, minutes, seconds, milliseconds;
        double totalSeconds;
        const char* text;
    };
    // In a negative span every non-zero part is negative: -1.5 hours is -1 hour and -30 minutes,
    // though the text has a single minus. The text leaves out days and fraction when they are
    // zero. The fraction has seven digits, one tick being the last, so 5 ms reads 0050000.
    const Case cases[] = {
        {TimeSpan(1, 2, 3, 4, 5), 1, 2, 3, 4, 5, 93784.005, "1.02:03:04.0050000"},
        {-TimeSpan::FromHours(1.5), 0, -1, -30, 0, 0, -5400, "-01:30:00"},
        {TimeSpan::FromSeconds(0.5), 0, 0, 0, 0, 500, 0.5, "00:00:00.5000000"},
        {TimeSpan(1), 0, 0, 0, 0, 0, 1e-7, "00:00:00.0000001"},
        {TimeSpan::FromDays(400), 400, 0, 0, 0, 0, 400 * 86400.0, "400.00:00:00"},
        {TimeSpan(), 0, 0, 0, 0, 0, 0, "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
        EXPECT_DOUBLE_EQ(c.span.TotalSeconds(), c.totalSeconds);
        EXPECT_DOUBLE_EQ(c.span.TotalDays(), c.totalSeconds / 86400);
        EXPECT_EQ(c.span.ToString(), c.text);
    }
}

TEST(TimeSpan, ArithmeticAndOrder) {
    const TimeSpan hour = TimeSpan::FromHours(1);
    EXPECT_EQ(hour + TimeSpan::FromMinutes(30), TimeSpan::FromMinutes(90));
    EXPECT_EQ(hour - TimeSpan::FromMinutes(90), -TimeSpan::FromMinutes(30));
    EXPECT_LT(-hour, TimeSpan());
    // A fraction of a millisecond is kept: 1.5 times 10,000 ticks.
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15'000);
    EXPECT_EQ(TimeSpan(0, 0, 0, 0, 1).Ticks(), TimeSpan::TicksPerMillisecond);
}

TEST(TimeSpan, OverflowIsAnError) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    constexpr auto least = std::numeric_limits<std::int64_t>::min();
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
    // A value that is not a number has no tick count either and is reported as the same error.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromMinutes(-INFINITY), std::overflow_error);
    // The day count fits an int, but its ticks, about 1.9e21, exceed the 64-bit limit of about
    // 9.2e18.
    EXPECT_THROW(TimeSpan(std::numeric_limits<int>::max(), 0, 0, 0), std::overflow_error);
    // The least 64-bit value has no positive counterpart. That is also why its text, checked last,
    // cannot be made by negating the span first.
    EXPECT_THROW(-TimeSpan(least), std::overflow_error);
    EXPECT_THROW(TimeSpan(most) + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan(least) - TimeSpan(1), std::overflow_error);
    EXPECT_EQ(TimeSpan(least).ToString().front(), '-');
}
