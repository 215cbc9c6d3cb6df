#pragma once
// Internal: case-blind comparison of ASCII names (colour and ease names from content).

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Fernix::Platform {

inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace Fernix::Platform
