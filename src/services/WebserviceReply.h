#pragma once
// A reply of the web service as the client hands it on: the body parsed as one JSON object (the
// empty object when it is not one) and the status it came with.

#include <nlohmann/json.hpp>

namespace Fernix {

struct WebserviceReply {
    nlohmann::json body = nlohmann::json::object();
    long status = 0;

    // An error status has been logged as an error already.
    bool IsSuccess() const { return status >= 200 && status < 300; }
};

} // namespace Fernix
