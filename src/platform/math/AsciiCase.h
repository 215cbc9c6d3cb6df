#pragma once
// Internal: case-blind handling of ASCII names (colour and ease names from content, URL schemes
// and hosts, words searched in logged text).

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace Fernix::Platform {

inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

inline std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace Fernix::Platform
