/*
 * Checks ParseHttpDate against three date forms: the comma form with a four-digit year, the RFC
 * 850 form with a long weekday and a two-digit year, and the asctime form with a blank-padded day.
 * Each test walks a table of strings and names the current one with SCOPED_TRACE, so a failure
 * tells which string broke. Accepted strings are compared with a known moment or year, and
 * rejected ones must give a result without a value.
 */
#include "platform/http/HttpDate.h"

#include <gtest/gtest.h>

#include <string>

using namespace Fernix::Platform;
using namespace std::chrono;

namespace {

// Builds the moment by calendar arithmetic, without the parser, so a parsing mistake cannot hide
// in the expected value.
sys_seconds Utc(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
    return sys_days(year(y) / month(m) / day(d)) + hours(hh) + minutes(mm) + seconds(ss);
}

} // namespace

TEST(HttpDate, ParsesAllThreeFormsToTheSameMoment) {
    const sys_seconds expected = Utc(1994, 11, 6, 8, 49, 37);
    for (const char* text : {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
                             "Sun Nov  6 08:49:37 1994", "  Sun, 06 Nov 1994 08:49:37 GMT\t"}) {
        SCOPED_TRACE(text);
        // An empty result never equals a moment, so a refused string fails here without a separate
        // has_value() check.
        EXPECT_EQ(ParseHttpDate(text), expected);
    }
}

TEST(HttpDate, ReadsEveryFieldAndCalendarEdges) {
    struct Case {
        const char* text;
        sys_seconds expected;
    };
    const Case cases[] = {
        {"Fri, 18 Dec 2026 01:30:00 GMT", Utc(2026, 12, 18, 1, 30, 0)},
        {"Thu, 29 Feb 2024 23:59:59 GMT", Utc(2024, 2, 29, 23, 59, 59)},
        {"Thu, 01 Jan 1970 00:00:00 GMT", Utc(1970, 1, 1, 0, 0, 0)},
        {"Wed Dec 31 12:05:09 2025", Utc(2025, 12, 31, 12, 5, 9)},
        {"Tue Mar 14 01:02:03 2023", Utc(2023, 3, 14, 1, 2, 3)},
        {"Saturday, 01-Jan-00 00:00:00 GMT", Utc(2000, 1, 1, 0, 0, 0)},
        {"Wednesday, 31-Dec-25 10:00:00 GMT", Utc(2025, 12, 31, 10, 0, 0)},
        // A leap second is accepted and lands on the next minute.
        {"Sat, 31 Dec 2016 23:59:60 GMT", Utc(2017, 1, 1, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseHttpDate(c.text), c.expected);
    }
}

TEST(HttpDate, TwoDigitYearIsNeverMoreThanFiftyYearsAhead) {
    const int now = static_cast<int>(year_month_day(floor<days>(system_clock::now())).year());
    for (int ahead : {0, 1, 49, 50, 51, 99}) {
        // Only the last two digits reach the parser. In 2026, 50 ahead gives "76", which stays
        // 2076, while 51 ahead gives "77", which has to come back as 1977.
        const int twoDigits = (now + ahead) % 100;
        // The weekday stays Monday whatever the year, so the test also needs the parser to accept
        // a weekday that does not match the date.
        const std::string text = "Monday, 01-Jan-" + std::string(twoDigits < 10 ? "0" : "") +
                                 std::to_string(twoDigits) + " 00:00:00 GMT";
        SCOPED_TRACE(text);
        const auto parsed = ParseHttpDate(text);
        ASSERT_TRUE(parsed.has_value());
        const int parsedYear = static_cast<int>(year_month_day(floor<days>(*parsed)).year());
        EXPECT_EQ(parsedYear, ahead <= 50 ? now + ahead : now + ahead - 100);
    }
}

TEST(HttpDate, RejectsAnythingElse) {
    for (const char* text : {
             "",
             "garbage",
             "Sun, 06 Nov 1994 08:49:37",     // no zone
             "Sun, 06 Nov 1994 08:49:37 UTC", // only GMT is allowed
             "Sun, 06 Nov 1994 08:49:37 GMT trailing",
             "Sun, 6 Nov 1994 08:49:37 GMT", // day needs two digits
             "Sun, 06 Nov 94 08:49:37 GMT",
             "Sun, 31 Feb 1994 08:49:37 GMT", // no such day
             "Sun, 29 Feb 2023 08:49:37 GMT",
             "Sun, 06 Foo 1994 08:49:37 GMT",
             "Sun, 06 Nov 1994 24:00:00 GMT",
             "Sun, 06 Nov 1994 08:60:00 GMT",
             "Sun, 06 Nov 1994 08:49:61 GMT",
             "Sun, 06 Nov 1994 8:49:37 GMT",
             "Xyz, 06 Nov 1994 08:49:37 GMT",
             "Sunday, 06 Nov 1994 08:49:37 GMT", // long weekday only in the RFC 850 form
             "Sun, 06-Nov-94 08:49:37 GMT",
             "Sun Nov 6 08:49:37 1994", // single-digit day needs the padding blank
             "Sun Nov  6 08:49:37 94",
             "1994-11-06T08:49:37Z",
         }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseHttpDate(text).has_value());
    }
}
