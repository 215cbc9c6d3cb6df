/*
 * Guards time arguments and names the offending one when it throws.
 */
#include "platform/tween/TweenArguments.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace Fernix::Platform::TweenDetail {

void RequireSeconds(float seconds, std::string_view what) {
    // The negated comparison already refuses NaN; isfinite is what refuses infinity.
    if (!(seconds >= 0.0f) || !std::isfinite(seconds))
        throw std::invalid_argument(
            fmt::format("{} must be a finite number of seconds >= 0, got {}", what, seconds));
}

} // namespace Fernix::Platform::TweenDetail
