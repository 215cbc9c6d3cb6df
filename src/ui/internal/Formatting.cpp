/*
 * Formats an integer by padding its unsigned digits first and adding the sign last.
 */
#include "ui/internal/Formatting.h"

#include <cstdlib>

namespace Fernix::UI::Internal {

std::string ZeroPadded(long long value, int digits) {
    // Negating after the cast keeps the lowest long long from overflowing; -7 with 3 digits
    // becomes "007", then "-007".
    std::string number = std::to_string(value < 0 ? -static_cast<unsigned long long>(value)
                                                  : static_cast<unsigned long long>(value));
    if (static_cast<int>(number.size()) < digits)
        number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
    return value < 0 ? "-" + number : number;
}

} // namespace Fernix::UI::Internal
