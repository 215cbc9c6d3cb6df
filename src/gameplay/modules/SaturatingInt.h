#pragma once
// Score and time sums that stop at the ends of int instead of overflowing.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Fernix::Core::GameplayModules {

inline int SaturatingInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int SaturatingAdd(int a, int b) {
    return SaturatingInt(std::int64_t{a} + b);
}

} // namespace Fernix::Core::GameplayModules
