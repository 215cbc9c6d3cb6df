#pragma once
// Helpers for tests whose counts live in one-minute windows.

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

namespace Fernix::WebService::Testing {

inline std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Waits out the last seconds of a minute so a short test runs inside one rate window.
inline void StayInOneMinute(int secondsNeeded = 8) {
    const auto intoMinute = NowSeconds() % 60;
    if (intoMinute > 60 - secondsNeeded) std::this_thread::sleep_for(std::chrono::seconds(61 - intoMinute));
}

// Unix seconds of an IMF-fixdate ("Sun, 06 Nov 1994 08:49:37 GMT"), or nothing.
inline std::optional<std::int64_t> ParseImfDate(const std::string& text) {
    std::tm utc{};
    const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &utc);
    if (!end || *end != '\0') return std::nullopt;
    return static_cast<std::int64_t>(timegm(&utc));
}

// "2027-01-02" for a count of days since 1970-01-01.
inline std::string FormatDay(std::int64_t day) {
    const std::time_t seconds = static_cast<std::time_t>(day * 86400);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

} // namespace Fernix::WebService::Testing
