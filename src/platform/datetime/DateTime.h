#pragma once
// A calendar moment as .NET keeps it: 100-nanosecond ticks since 0001-01-01 00:00 and a kind that
// says whether the ticks count UTC, device-local or unspecified time. Local conversions use the
// system time zone. Like .NET, comparisons and differences look at the ticks only, not the kind.

#include "platform/datetime/TimeSpan.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace Fernix::Platform {

// The numbers are the ones .NET uses (and binary save data stores).
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // The minimum value, unspecified kind.
    constexpr DateTime() = default;
    // Raise std::out_of_range for ticks outside [0, MaxTicks] or a date or time that does not exist.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();
    // A UTC moment of the system clock (an HTTP date, for example) as a UTC date-time.
    static DateTime FromSystemTime(std::chrono::system_clock::time_point utc);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.m_ticks, kind); }

    std::int64_t Ticks() const { return m_ticks; }
    DateTimeKind Kind() const { return m_kind; }

    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    enum DayOfWeek DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }

    // Unspecified counts as UTC here, and as local in ToUniversalTime, as in .NET. Results outside
    // the range are clamped to it.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // Raise std::out_of_range when the result leaves [MinValue, MaxValue]; the kind is kept.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const { return Add(TimeSpan(ticks)); }
    DateTime AddMilliseconds(double milliseconds) const {
        return Add(TimeSpan::FromMilliseconds(milliseconds));
    }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }

    bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

    // "MM/dd/yyyy HH:mm:ss", the invariant general form, whatever the locale.
    std::string ToString() const;

private:
    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

} // namespace Fernix::Platform
