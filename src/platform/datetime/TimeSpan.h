#pragma once
// A signed length of time in 100-nanosecond ticks, with the parts and totals a .NET TimeSpan has.

#include <compare>
#include <cstdint>
#include <string>

namespace Fernix::Platform {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}
    // Raises std::overflow_error when the total does not fit.
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // Rounded to the nearest tick; std::overflow_error when not finite or out of range.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr std::int64_t Ticks() const { return m_ticks; }
    // The parts carry the sign of the whole: -1.5 hours is Hours() -1, Minutes() -30.
    int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
    double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }

    // Raise std::overflow_error when the result does not fit.
    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;

    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]", as .NET's constant format.
    std::string ToString() const;

private:
    std::int64_t m_ticks = 0;
};

} // namespace Fernix::Platform
