#pragma once
// Number formats of the displays.

#include <string>

namespace Fernix::UI::Internal {

// At least `digits` digits, zero-padded after any minus sign: ZeroPadded(7, 3) is "007".
std::string ZeroPadded(long long value, int digits);

} // namespace Fernix::UI::Internal
