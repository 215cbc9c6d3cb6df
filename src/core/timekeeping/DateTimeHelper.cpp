/*
 * Converts between date-times and Unix seconds, counting from the epoch in UTC and narrowing to 32
 * bits only after a range check.
 */
#include "core/timekeeping/DateTimeHelper.h"

#include <limits>
#include <stdexcept>

namespace Fernix::Timekeeping::Extensions {

using Platform::DateTime;
using Platform::TimeSpan;

std::int32_t DateTimeHelper::ToUnixTimestamp(DateTime value) {
    // Integer division drops the fraction toward zero, so 1.5 seconds before the epoch gives -1,
    // not -2.
    const std::int64_t seconds =
        (value.ToUniversalTime() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    if (seconds < std::numeric_limits<std::int32_t>::min() ||
        seconds > std::numeric_limits<std::int32_t>::max())
        throw std::out_of_range(value.ToString() + " is outside the 32-bit Unix timestamps");
    return static_cast<std::int32_t>(seconds);
}

std::int32_t DateTimeHelper::UnixTimestamp(DateTime) {
    return ToUnixTimestamp(DateTime::UtcNow());
}

DateTime DateTimeHelper::ParseUnixTimestamp(std::int64_t timestamp) {
    // The conversion to double is exact for timestamps up to 2^53 in magnitude.
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(timestamp)).ToLocalTime();
}

} // namespace Fernix::Timekeeping::Extensions
