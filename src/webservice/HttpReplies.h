#pragma once
// Replies every handler shares: JSON bodies, JSON errors, the Date header.

#include <chrono>
#include <string>
#include <string_view>

namespace httplib {
struct Response;
}

namespace Fernix::WebService {

void ReplyJson(httplib::Response& response, int status, const std::string& jsonText);
// {"error": message} with a 4xx or 5xx status.
void ReplyError(httplib::Response& response, int status, std::string_view message);
// The error text for a status the server set itself (unknown path, body too large…).
std::string_view StatusText(int status);
// IMF-fixdate, e.g. "Sun, 06 Nov 1994 08:49:37 GMT", independent of the process locale.
std::string HttpDate(std::chrono::system_clock::time_point moment);

} // namespace Fernix::WebService
