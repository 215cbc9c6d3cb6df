#pragma once
// HTTP-date parsing ("date", "last-modified" and similar headers) in the three forms a recipient must
// accept: IMF-fixdate "Sun, 06 Nov 1994 08:49:37 GMT", the obsolete RFC 850 form
// "Sunday, 06-Nov-94 08:49:37 GMT" and the asctime form "Sun Nov  6 08:49:37 1994".

#include <chrono>
#include <optional>
#include <string_view>

namespace Fernix::Platform {

// The UTC moment, or nothing when the text is not an HTTP-date (blanks around it are ignored).
// A two-digit year is the latest year with those digits at most 50 years ahead of now.
std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text);

} // namespace Fernix::Platform
