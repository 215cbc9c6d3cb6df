#pragma once
// Internal: one exchange on libcurl, blocking the calling thread until it completes, times out or
// its stop token is signalled.

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

#include <stop_token>

namespace Fernix::Platform {

class CurlCookieShare;

HttpResponse PerformTransfer(const HttpRequest& request, CurlCookieShare& cookies, std::stop_token stop);

} // namespace Fernix::Platform
