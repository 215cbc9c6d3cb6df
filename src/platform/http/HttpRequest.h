#pragma once
// One HTTP exchange to make: what to send and how careful to be.

#include "platform/http/HttpHeaders.h"

#include <chrono>
#include <optional>
#include <string>

namespace Fernix::Platform {

struct HttpCredentials {
    std::string userName;
    std::string password;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    // Raw bytes; sent whenever it is not empty, and always (possibly empty) with POST.
    std::string body;
    // The whole exchange, connection included, never takes longer than this.
    std::chrono::milliseconds timeout{10'000};
    std::chrono::milliseconds connectTimeout{5'000};
    bool followRedirects = true;
    // Server certificates are checked against the system store unless caFile names a PEM bundle.
    bool verifyCertificates = true;
    std::string caFile;
    // Sent as HTTP Basic authentication.
    std::optional<HttpCredentials> credentials;
};

// Why the request cannot be sent as it stands (no address, a malformed method or header field,
// a time-out that is not positive), or nothing when it can.
std::optional<std::string> FindRequestProblem(const HttpRequest& request);

} // namespace Fernix::Platform
