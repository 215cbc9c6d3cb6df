#include "platform/http/CurlGlobal.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>

namespace Fernix::Platform {

void EnsureCurlInitialised() {
    // libcurl itself is process-wide, so its initialisation is too; it is never undone.
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl could not be initialised");
    });
}

} // namespace Fernix::Platform
