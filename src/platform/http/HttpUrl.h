#pragma once
// Reading and building the parts of a web address, as libcurl reads them.

#include <optional>
#include <string>
#include <string_view>

namespace Fernix::Platform {

struct HttpUrl {
    std::string scheme; // lower case: "http", "https"
    std::string host;   // without brackets for IPv6
    std::string path;   // "/" at least
};

// The parts of an absolute http or https address, or nothing when it is not one.
std::optional<HttpUrl> ParseHttpUrl(const std::string& url);
// "localhost", 127.0.0.0/8 or ::1: traffic that never leaves this machine.
bool IsLoopbackHost(std::string_view host);
// Plain http that does not stay on this machine, where anything sent can be read on the way.
bool IsExposedPlainHttp(const HttpUrl& url);
// One path segment with every byte but the unreserved ones (letters, digits, "-._~") escaped.
std::string EncodePathSegment(std::string_view segment);

} // namespace Fernix::Platform
