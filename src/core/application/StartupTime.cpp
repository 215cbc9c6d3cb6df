/*
 * Cuts to hundredths without rounding: 3 s 479 ms becomes 00:03.47, since 479 / 10 is 47.
 */
#include "core/application/StartupTime.h"

#include <fmt/format.h>

namespace Fernix {

std::string FormatStartupTime(Platform::TimeSpan elapsed) {
    return fmt::format("{:02}:{:02}.{:02}", elapsed.Minutes(), elapsed.Seconds(),
                       elapsed.Milliseconds() / 10);
}

} // namespace Fernix
