#pragma once
// Checks of the times callers hand the tween facility.

#include <string_view>

namespace Fernix::Platform::TweenDetail {

// Throws std::invalid_argument naming `what` unless seconds is finite and not negative.
void RequireSeconds(float seconds, std::string_view what);

} // namespace Fernix::Platform::TweenDetail
