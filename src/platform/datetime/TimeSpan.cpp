/*
 * Builds, combines and prints signed tick counts without letting a result wrap around. The
 * double-based factories share one rounding and range check, and the part-based constructor and
 * the operators test for overflow in integers. Failures in these paths end in the same
 * std::overflow_error.
 */
#include "platform/datetime/TimeSpan.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Fernix::Platform {

namespace {

constexpr std::int64_t MaxTicks = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MinTicks = std::numeric_limits<std::int64_t>::min();

[[noreturn]] void Overflow() {
    throw std::overflow_error("TimeSpan overflowed: the duration is too long");
}

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    // Halves round away from zero; 1.5 milliseconds become exactly 15000 ticks.
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exact as a double; every finite value below it converts safely.
    constexpr double limit = 9223372036854775808.0;
    // The test must precede the cast, which is undefined for NaN or a value outside 64 bits. The
    // limits are uneven because -2^63 fits and 2^63 does not.
    if (!std::isfinite(ticks) || ticks >= limit || ticks < -limit) Overflow();
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

} // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // In milliseconds every int combination fits in 64 bits; only the step to ticks can overflow.
    const std::int64_t totalMilliseconds =
        (((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 +
        milliseconds;
    // Dividing the limits keeps the test itself from overflowing. The quotient truncates to
    // 922337203685477, so any total that passes can be multiplied by 10000.
    if (totalMilliseconds > MaxTicks / TicksPerMillisecond ||
        totalMilliseconds < MinTicks / TicksPerMillisecond)
        Overflow();
    m_ticks = totalMilliseconds * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::operator-() const {
    // -2^63 has no positive counterpart in 64 bits.
    if (m_ticks == MinTicks) Overflow();
    return TimeSpan(-m_ticks);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // The builtin reports overflow as true, with none of the undefined behaviour of a plain signed
    // addition.
    if (__builtin_add_overflow(m_ticks, other.m_ticks, &sum)) Overflow();
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(m_ticks, other.m_ticks, &difference)) Overflow();
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude unsigned: the most negative span has no positive twin.
    const auto magnitude =
        m_ticks < 0 ? 0 - static_cast<std::uint64_t>(m_ticks) : static_cast<std::uint64_t>(m_ticks);
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t fraction = magnitude % TicksPerSecond;
    std::string text = m_ticks < 0 ? "-" : "";
    if (days > 0) text += fmt::format("{}.", days);
    // Whole days are already printed, so hours wrap at 24: 36 hours read "1.12:00:00".
    text += fmt::format("{:02}:{:02}:{:02}", magnitude / TicksPerHour % 24, magnitude / TicksPerMinute % 60,
                        magnitude / TicksPerSecond % 60);
    // A second has 10^7 ticks, so seven padded digits are needed: half a second prints ".5000000".
    if (fraction > 0) text += fmt::format(".{:07}", fraction);
    return text;
}

} // namespace Fernix::Platform
