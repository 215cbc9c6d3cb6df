/*
 * Converts between a tick count and calendar fields, the system clock and the system time zone.
 * Calendar work goes through chrono's day count, shifted by the days between year 1 and 1970, and
 * Year, Month and Day each redo that conversion from the ticks. The constructors and Add throw
 * when a value leaves the range, while the zone conversions clamp it. The kind decides whether a
 * zone conversion does anything.
 */
#include "platform/datetime/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace Fernix::Platform {

namespace {

using namespace std::chrono;

// 719162 days; the division leaves no remainder because the epoch falls on midnight.
constexpr std::int64_t DaysBeforeUnixEpoch = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

year_month_day CivilDate(std::int64_t ticks) {
    return year_month_day(sys_days(days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch)));
}

// The inverse of CivilDate for midnight of the date: 1970-01-02 is chrono day 1, so it gives
// 719163 days of ticks.
std::int64_t DayTicks(const year_month_day& date) {
    return (sys_days(date).time_since_epoch().count() + DaysBeforeUnixEpoch) * TimeSpan::TicksPerDay;
}

// Integer division rounds towards zero, which is one too high for negative values that do not
// divide evenly. One tick before 1970 gives quotient 0, then 0 > -1 corrects it to -1. The divisor
// must be positive.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

std::int64_t Clamped(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks);
}

// The system zone's offset from UTC, in ticks, at a UTC moment.
std::int64_t LocalOffsetAt(std::int64_t utcTicks) {
    tzset(); // localtime_r need not notice a changed TZ by itself
    const std::time_t seconds = FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
    std::tm local{};
    // A moment that cannot be converted is treated as having no offset from UTC.
    if (!localtime_r(&seconds, &local)) return 0;
    return local.tm_gmtoff * TimeSpan::TicksPerSecond;
}

// The UTC moment at which the system zone's clocks show a wall time (mktime settles gaps and overlaps).
std::int64_t UtcTicksOfLocal(const DateTime& local) {
    std::tm wall{};
    // std::tm counts years from 1900 and months from 0.
    wall.tm_year = local.Year() - 1900;
    wall.tm_mon = local.Month() - 1;
    wall.tm_mday = local.Day();
    wall.tm_hour = local.Hour();
    wall.tm_min = local.Minute();
    wall.tm_sec = local.Second();
    // A negative flag lets mktime work out whether daylight saving time applies.
    wall.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&wall);
    // std::tm holds whole seconds only, so the remaining ticks are carried around mktime and added
    // back.
    const std::int64_t subSecond = local.Ticks() % TimeSpan::TicksPerSecond;
    return DateTime::UnixEpochTicks + static_cast<std::int64_t>(seconds) * TimeSpan::TicksPerSecond +
           subSecond;
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range(fmt::format("Ticks {} lie outside the DateTime range", ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : m_kind(kind) {
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // The int checks come before date.ok() because chrono's narrow month type need not preserve a
    // value such as 257. date.ok() then refuses days the month lacks, such as 30 February.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || !date.ok())
        throw std::out_of_range(fmt::format("{:04}-{:02}-{:02} is not a valid date", year, month, day));
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range(fmt::format("{:02}:{:02}:{:02}.{:03} is not a valid time of day", hour,
                                            minute, second, millisecond));
    m_ticks = DayTicks(date) + TimeSpan(0, hour, minute, second, millisecond).Ticks();
}

DateTime DateTime::UtcNow() {
    return FromSystemTime(system_clock::now());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
    return Now().Date();
}

DateTime DateTime::FromSystemTime(system_clock::time_point utc) {
    // One unit of this duration is one tick. Rounding down rather than towards zero keeps moments
    // before 1970 from moving forward in time.
    const auto ticks =
        floor<duration<std::int64_t, std::ratio<1, 10'000'000>>>(utc.time_since_epoch()).count();
    return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime DateTime::Date() const {
    return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind);
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(m_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(m_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(m_ticks).day()));
}

int DateTime::DayOfYear() const {
    // Days since 1 January count from 0, hence the + 1 in the result.
    const year_month_day newYear{CivilDate(m_ticks).year(), January, std::chrono::day(1)};
    return static_cast<int>((m_ticks - DayTicks(newYear)) / TimeSpan::TicksPerDay) + 1;
}

// Day 0 gives 1, Monday in the enum, and day 6 gives 7 % 7 = 0, Sunday.
enum DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<enum DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) return *this;
    // The constructor would throw without the clamp: the minimum value in a zone behind UTC comes
    // out negative.
    return DateTime(Clamped(m_ticks + LocalOffsetAt(m_ticks)), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) return *this;
    return DateTime(Clamped(UtcTicksOfLocal(*this)), DateTimeKind::Utc);
}

DateTime DateTime::Add(TimeSpan span) const {
    const std::int64_t delta = span.Ticks();
    // Compares the span with the room left on each side instead of adding first, since the sum
    // could overflow 64 bits. Ticks are never negative here, so -m_ticks cannot overflow.
    if (delta > MaxTicks - m_ticks || delta < -m_ticks)
        throw std::out_of_range("The added or subtracted value results in an unrepresentable DateTime");
    return DateTime(m_ticks + delta, m_kind);
}

std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(),
                       Second());
}

} // namespace Fernix::Platform
