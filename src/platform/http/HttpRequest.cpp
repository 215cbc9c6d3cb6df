/*
 * Checks the form of a request and reports the first problem found as readable text. The order is
 * address, method, header fields in list order, then time-outs, so a request with several problems
 * names one of them. The address is not parsed here, just tested for being empty or broken over
 * lines.
 */
#include "platform/http/HttpRequest.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Fernix::Platform {

namespace {

// An HTTP token: letters, digits and a few marks, never blanks, separators or control characters.
bool IsToken(std::string_view text) {
    constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
    // The empty text needs its own test, because all_of is true for it.
    return !text.empty() && std::ranges::all_of(text, [marks](unsigned char c) {
        return std::isalnum(c) || marks.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

std::optional<std::string> FindRequestProblem(const HttpRequest& request) {
    if (request.url.empty()) return "The request has no address";
    if (HasLineBreak(request.url)) return "The request address contains a line break";
    if (!IsToken(request.method)) return "Invalid request method '" + request.method + "'";
    for (const auto& [name, value] : request.headers.Fields()) {
        if (!IsToken(name)) return "Invalid header name '" + name + "'";
        // CR and LF end a header line in HTTP/1.1, so a value holding one would start another
        // field.
        if (HasLineBreak(value)) return "The value of header '" + name + "' contains a line break";
    }
    if (request.timeout.count() <= 0 || request.connectTimeout.count() <= 0)
        return "The request time-outs must be positive";
    return std::nullopt;
}

} // namespace Fernix::Platform
