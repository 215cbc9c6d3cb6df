/*
 * Fills in HTTP responses with a status and a JSON body, and supplies the texts for error statuses
 * and the Date header. ReplyError wraps its message in an object and passes it on to ReplyJson.
 */
#include "webservice/HttpReplies.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <ctime>

namespace Fernix::WebService {

void ReplyJson(httplib::Response& response, int status, const std::string& jsonText) {
    response.status = status;
    response.set_content(jsonText, "application/json");
}

void ReplyError(httplib::Response& response, int status, std::string_view message) {
    // Building the object through the library escapes quotes and control characters. dump throws
    // on text that is not valid UTF-8, so messages have to be valid UTF-8.
    ReplyJson(response, status, nlohmann::json{{"error", message}}.dump());
}

std::string_view StatusText(int status) {
    switch (status) {
    case 400: return "bad request";
    case 401: return "credentials required";
    case 403: return "forbidden";
    case 404: return "not found";
    case 405: return "method not allowed";
    case 408: return "request timed out";
    case 413: return "request body too large";
    case 414: return "request address too long";
    case 429: return "too many requests";
    // Unlisted statuses fall into two groups: 503 gives "internal error", 409 gives "request
    // refused".
    default: return status >= 500 ? "internal error" : "request refused";
    }
}

std::string HttpDate(std::chrono::system_clock::time_point moment) {
    static constexpr std::array<const char*, 7> days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    // tm_wday counts from Sunday as 0 and tm_mon from January as 0, matching the order of the
    // tables. strftime's %a and %b would follow the locale instead.
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[static_cast<std::size_t>(utc.tm_wday)],
                  utc.tm_mday, months[static_cast<std::size_t>(utc.tm_mon)], utc.tm_year + 1900, utc.tm_hour,
                  utc.tm_min, utc.tm_sec);
    return text;
}

} // namespace Fernix::WebService
