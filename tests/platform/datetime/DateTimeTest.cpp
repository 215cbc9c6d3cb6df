/*
 * Checks DateTime from its tick count up: calendar parts, range limits, arithmetic, comparison and
 * conversion between UTC and local time. Equality looks at ticks and not at the kind, so the tests
 * check Kind() separately wherever it matters. The zone tests replace the process-wide TZ setting
 * through a fixture that puts the old one back, so they must not run alongside other threads that
 * read local time.
 */
#include "platform/datetime/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

using namespace Fernix::Platform;

TEST(DateTime, ComponentsTicksAndText) {
    struct Case {
        DateTime value;
        int year, month, day, hour, minute, second, millisecond;
        DayOfWeek dayOfWeek;
        int dayOfYear;
        const char* text;
    };
    // February 29 is day 31 + 29 = 60. A default value is the first instant of year 1, and the
    // text form leaves out milliseconds, as the 999 of the maximum shows.
    const Case cases[] = {
        {DateTime(2024, 2, 29, 13, 45, 30, 250), 2024, 2, 29, 13, 45, 30, 250, DayOfWeek::Thursday, 60,
         "02/29/2024 13:45:30"},
        {DateTime(), 1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1, "01/01/0001 00:00:00"},
        {DateTime::MaxValue(), 9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365, "12/31/9999 23:59:59"},
        {DateTime::UnixEpoch(), 1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1, "01/01/1970 00:00:00"},
        {DateTime(2023, 12, 31, 23, 0, 0), 2023, 12, 31, 23, 0, 0, 0, DayOfWeek::Sunday, 365,
         "12/31/2023 23:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.Year(), c.year);
        EXPECT_EQ(c.value.Month(), c.month);
        EXPECT_EQ(c.value.Day(), c.day);
        EXPECT_EQ(c.value.Hour(), c.hour);
        EXPECT_EQ(c.value.Minute(), c.minute);
        EXPECT_EQ(c.value.Second(), c.second);
        EXPECT_EQ(c.value.Millisecond(), c.millisecond);
        EXPECT_EQ(c.value.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(c.value.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(c.value.ToString(), c.text);
    }
    // The tick count .NET gives for 2000-01-01.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    // Ties the constant to the calendar arithmetic, so the two cannot drift apart.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
}

TEST(DateTime, InvalidValuesAreRefused) {
    // 2023 is not a leap year, so the day is refused instead of rolling over to March 1.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 0), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    // A single argument is a tick count. This and the next line step just outside the two ends of
    // the valid range.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST(DateTime, ArithmeticKeepsTheKindAndStaysInRange) {
    const DateTime newYearsEve(2023, 12, 31, 18, 0, 0, 0, DateTimeKind::Local);
    const DateTime next = newYearsEve.AddDays(1);
    // The right side has no kind given, yet the two are equal because ticks alone count. The line
    // below therefore checks that Local was carried over.
    EXPECT_EQ(next, DateTime(2024, 1, 1, 18, 0, 0));
    EXPECT_EQ(next.Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1).Day(), 29);
    // 18:00 plus six hours is exactly midnight, which already belongs to the next day.
    EXPECT_EQ(newYearsEve.AddHours(6).Date(), DateTime(2024, 1, 1));
    EXPECT_EQ(newYearsEve.Date().Kind(), DateTimeKind::Local);
    EXPECT_EQ(newYearsEve.AddSeconds(0.5).Millisecond(), 500);
    // 18:00 minus 90 minutes is 16:30.
    EXPECT_EQ(newYearsEve.AddMinutes(-90).Hour(), 16);
    EXPECT_EQ(newYearsEve + TimeSpan::FromHours(1), newYearsEve.AddHours(1));
    EXPECT_EQ(newYearsEve.AddMilliseconds(1).Ticks() - newYearsEve.Ticks(), TimeSpan::TicksPerMillisecond);

    const TimeSpan difference = DateTime(2024, 3, 1) - DateTime(2024, 2, 1);
    // February 2024 has 29 days.
    EXPECT_EQ(difference.Days(), 29);
    EXPECT_DOUBLE_EQ(difference.TotalDays(), 29.0);
    EXPECT_DOUBLE_EQ((DateTime(2024, 1, 1) - DateTime(2024, 1, 2)).TotalHours(), -24.0);

    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    // So many days cannot be expressed in ticks at all, which is reported as overflow_error. A
    // result that can be computed but lies outside the calendar gives out_of_range, as in the two
    // lines above.
    EXPECT_THROW(DateTime::MinValue().AddDays(1e300), std::overflow_error);
}

TEST(DateTime, ComparisonLooksAtTicksOnly) {
    const DateTime utc(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local = DateTime::SpecifyKind(utc, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_LT(utc, utc.AddTicks(1));
    EXPECT_GT(utc, DateTime::MinValue());
}

TEST(DateTime, FromSystemTimeAndNow) {
    using namespace std::chrono;
    const sys_seconds moment = sys_days(year(1994) / November / 6) + hours(8) + minutes(49) + seconds(37);
    const DateTime value = DateTime::FromSystemTime(moment);
    EXPECT_EQ(value, DateTime(1994, 11, 6, 8, 49, 37));
    EXPECT_EQ(value.Kind(), DateTimeKind::Utc);

    // The system clock is read on both sides of UtcNow, so the result must lie between the
    // readings. The bounds are inclusive because the readings may fall on the same tick.
    const DateTime before = DateTime::FromSystemTime(system_clock::now());
    const DateTime now = DateTime::UtcNow();
    const DateTime after = DateTime::FromSystemTime(system_clock::now());
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    // Today has to be midnight, so nothing remains as time of day.
    EXPECT_EQ(DateTime::Today().TimeOfDay(), TimeSpan());
}

namespace {

// Central European time as a POSIX rule, so no zone database is needed.
class DateTimeInZone : public ::testing::Test {
protected:
    DateTimeInZone() {
        // The text is copied at once, because the pointer from getenv may no longer be valid after
        // setenv changes the variable.
        if (const char* zone = std::getenv("TZ")) m_previous = zone;
        // POSIX counts offsets westwards, so CET-1 means one hour ahead of UTC. Summer time runs
        // from the last Sunday in March, at the default 02:00, to the last Sunday in October at
        // 03:00.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // Makes the C library read the changed variable; the destructor does the same after
        // restoring it.
        tzset();
    }
    ~DateTimeInZone() override {
        if (m_previous)
            setenv("TZ", m_previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // Empty means that TZ was not set, in which case the destructor removes the variable. An empty
    // string would be a setting of its own and is restored as such.
    std::optional<std::string> m_previous;
};

} // namespace

TEST_F(DateTimeInZone, ConvertsBetweenUtcAndLocalWithDaylightSaving) {
    struct Case {
        DateTime utc;
        DateTime local;
    };
    // In the last row the clocks jump from 02:00 to 03:00 at 01:00 UTC, so local time reads 03:00
    // and the 250 milliseconds survive.
    const Case cases[] = {
        {DateTime(2024, 1, 15, 12, 0, 0), DateTime(2024, 1, 15, 13, 0, 0)},         // winter, +1
        {DateTime(2024, 7, 15, 12, 0, 0), DateTime(2024, 7, 15, 14, 0, 0)},         // summer, +2
        {DateTime(2024, 12, 31, 23, 30, 0), DateTime(2025, 1, 1, 0, 30, 0)},        // across the year
        {DateTime(2024, 3, 31, 1, 0, 0, 250), DateTime(2024, 3, 31, 3, 0, 0, 250)}, // first summer instant
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utc.ToString());
        const DateTime utc = DateTime::SpecifyKind(c.utc, DateTimeKind::Utc);
        const DateTime local = utc.ToLocalTime();
        EXPECT_EQ(local, c.local);
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        // The way back is exact because no row falls in the autumn hour that occurs twice, where a
        // local time would match two instants.
        const DateTime back = local.ToUniversalTime();
        EXPECT_EQ(back, c.utc);
        EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    }
}

TEST_F(DateTimeInZone, UnspecifiedCountsAsUtcGoingLocalAndAsLocalGoingUtc) {
    const DateTime unspecified(2024, 1, 15, 12, 0, 0);
    // Read as UTC, noon becomes 13:00 local. Read as local on the next line, the same noon becomes
    // 11:00 UTC.
    EXPECT_EQ(unspecified.ToLocalTime(), DateTime(2024, 1, 15, 13, 0, 0));
    EXPECT_EQ(unspecified.ToUniversalTime(), DateTime(2024, 1, 15, 11, 0, 0));
    const DateTime local = DateTime::SpecifyKind(unspecified, DateTimeKind::Local);
    // A value already marked Local is returned unchanged, so converting twice does not add the
    // offset twice.
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue()); // clamped, not out of range
}
