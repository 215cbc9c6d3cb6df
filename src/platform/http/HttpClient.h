#pragma once
// A web client on libcurl. The requests of one client share its cookie store: cookies set by a
// response go back with the client's later requests. An exchange runs either blocking on the
// calling thread or on a worker thread of the current context, whose shut-down cancels it.

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>

namespace Fernix::Platform {

class CurlCookieShare;

// An exchange running on a worker, for code that polls (a routine waiting frame by frame).
class HttpOperation {
public:
    bool IsDone() const { return m_done.load(std::memory_order_acquire); }
    // Raises std::logic_error while the exchange is still running.
    const HttpResponse& Response() const;
    // The worker's side: publishes the response.
    void Complete(HttpResponse response);

private:
    HttpResponse m_response;
    std::atomic<bool> m_done{false};
};

class HttpClient {
public:
    using CompletionCallback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Any thread; blocks for at most the request's time-out. Failures come back in the response.
    HttpResponse Perform(const HttpRequest& request) const;
    // The same on a worker: the exchange ends early, as cancelled, once `stop` is signalled.
    HttpResponse Perform(const HttpRequest& request, std::stop_token stop) const;
    // Main thread. Runs the exchange on a worker; onComplete, when given, runs on the main thread
    // at the first dispatcher drain after the exchange has finished.
    std::shared_ptr<const HttpOperation> PerformAsync(HttpRequest request,
                                                      CompletionCallback onComplete = {}) const;

private:
    std::shared_ptr<CurlCookieShare> m_cookies;
};

} // namespace Fernix::Platform
