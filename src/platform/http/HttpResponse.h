#pragma once
// The outcome of one exchange: either the server's answer (any status) or a transport failure.

#include "platform/http/HttpHeaders.h"

#include <cstddef>
#include <span>
#include <string>

namespace Fernix::Platform {

enum class HttpError {
    None,
    InvalidRequest, // malformed address, unsupported scheme
    Connection,     // name lookup or connection failed
    Timeout,
    Tls,       // handshake or certificate check failed
    Cancelled, // the owning context shut down
    Transfer,  // anything else on the way
};

struct HttpResponse {
    // Zero when no answer arrived.
    long statusCode = 0;
    HttpHeaders headers;
    // Raw bytes, decoded from any content encoding.
    std::string body;
    HttpError error = HttpError::None;
    std::string errorText;

    bool IsTransportError() const { return error != HttpError::None; }
    // An answer arrived and its status is 2xx.
    bool IsSuccess() const { return !IsTransportError() && statusCode >= 200 && statusCode < 300; }
    const std::string& Text() const { return body; }
    std::span<const std::byte> Bytes() const { return std::as_bytes(std::span(body)); }
};

} // namespace Fernix::Platform
