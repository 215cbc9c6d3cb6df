#pragma once
// Unix time conversions.

#include "platform/datetime/DateTime.h"

#include <cstdint>

namespace Fernix::Timekeeping::Extensions {

class DateTimeHelper {
public:
    // Whole seconds from 1970-01-01 00:00 UTC to value (in UTC), the fraction cut off toward zero.
    // Raises std::out_of_range when the count does not fit a 32-bit int.
    static std::int32_t ToUnixTimestamp(Platform::DateTime value);
    // The same for the current UTC time; the argument is not used.
    static std::int32_t UnixTimestamp(Platform::DateTime ignored);
    // 1970-01-01 00:00 UTC plus timestamp seconds, in device local time.
    static Platform::DateTime ParseUnixTimestamp(std::int64_t timestamp);
};

} // namespace Fernix::Timekeeping::Extensions
