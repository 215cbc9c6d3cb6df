/*
 * Maps each transport error to a short fixed name, a string literal that the caller must not free.
 */
#include "platform/http/HttpResponse.h"

namespace Fernix::Platform {

const char* HttpErrorName(HttpError error) {
    switch (error) {
    case HttpError::None:
        return "none";
    case HttpError::InvalidRequest:
        return "invalid request";
    case HttpError::Connection:
        return "connection";
    case HttpError::Timeout:
        return "timeout";
    case HttpError::Tls:
        return "tls";
    case HttpError::Cancelled:
        return "cancelled";
    case HttpError::Transfer:
        return "transfer";
    }
    // Reached for a value outside the enumerators, which is reported like Transfer.
    return "transfer";
}

} // namespace Fernix::Platform
