#include "platform/http/HttpClient.h"

#include "platform/http/CurlCookieShare.h"
#include "platform/http/CurlTransfer.h"
#include "platform/threading/BackgroundWorkers.h"
#include "platform/threading/MainThreadDispatcher.h"

#include <stdexcept>

namespace Fernix::Platform {

const HttpResponse& HttpOperation::Response() const {
    if (!IsDone()) throw std::logic_error("The HTTP exchange has not finished yet");
    return m_response;
}

void HttpOperation::Complete(HttpResponse response) {
    m_response = std::move(response);
    m_done.store(true, std::memory_order_release);
}

HttpClient::HttpClient() : m_cookies(std::make_shared<CurlCookieShare>()) {}

HttpClient::~HttpClient() = default;

HttpResponse HttpClient::Perform(const HttpRequest& request) const {
    return Perform(request, std::stop_token());
}

HttpResponse HttpClient::Perform(const HttpRequest& request, std::stop_token stop) const {
    return PerformTransfer(request, *m_cookies, std::move(stop));
}

std::shared_ptr<const HttpOperation> HttpClient::PerformAsync(HttpRequest request,
                                                              CompletionCallback onComplete) const {
    auto operation = std::make_shared<HttpOperation>();
    // The worker keeps the cookie store alive by itself: the client may go away first.
    auto dispatcher = onComplete ? MainThreadDispatcher::Current() : nullptr;
    BackgroundWorkers::Run([request = std::move(request), cookies = m_cookies, operation, dispatcher,
                            onComplete = std::move(onComplete)](std::stop_token stop) mutable {
        HttpResponse response = PerformTransfer(request, *cookies, stop);
        // Queue the callback before the operation reads as done: whoever sees it done and drains
        // the queue then gets the callback in that same pass.
        if (dispatcher)
            dispatcher->Enqueue([response, onComplete = std::move(onComplete)] { onComplete(response); });
        operation->Complete(std::move(response));
    });
    return operation;
}

} // namespace Fernix::Platform
