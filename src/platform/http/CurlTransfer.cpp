/*
 * Performs one HTTP exchange and turns its result into an HttpResponse. PerformTransfer checks the
 * request, builds an easy handle, points its callbacks at the response, and lets Run drive it on a
 * private multi handle. Finish then either reads the status code or drops partial data. Failures
 * of the exchange are recorded in the response, while failed set-up of libcurl or lack of memory
 * raises an exception. The request, header list and error buffer must outlive the run, because
 * libcurl borrows from them.
 */
#include "platform/http/CurlTransfer.h"

#include "platform/http/CurlCookieShare.h"
#include "platform/http/CurlGlobal.h"

#include <curl/curl.h>

#include <memory>
#include <new>
#include <string>
#include <string_view>

namespace Fernix::Platform {

namespace {

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// The longest single wait; socket activity, libcurl's own timers or a wakeup end it sooner.
constexpr int PollMilliseconds = 1000;

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// libcurl delivers the body in pieces, so each is appended. Returning a number other than the
// bytes offered would make it abort the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// Called once per header line, line end included. "Content-Type: text/html" splits at the first
// colon into name and value, so a value may hold further colons. The blank line that ends the
// headers has no colon and is skipped.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* headers) {
    auto& fields = *static_cast<HttpHeaders*>(headers);
    const std::string_view line(data, size * count);
    // Each response of a redirect chain (or an interim 100) starts with its status line.
    if (line.starts_with("HTTP/"))
        fields.Clear();
    else if (const auto colon = line.find(':'); colon != std::string_view::npos)
        fields.Add(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
    return size * count;
}

HeaderList BuildHeaderList(const HttpHeaders& headers) {
    HeaderList list(nullptr, curl_slist_free_all);
    for (const auto& [name, value] : headers.Fields()) {
        // libcurl sends "Name;" as a field with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // libcurl copies the text, so the local string may go. On failure it returns null and
        // leaves the existing list alone, which its owner then frees.
        curl_slist* head = curl_slist_append(list.get(), line.c_str());
        if (!head) throw std::bad_alloc();
        if (!list) list.reset(head); // later appends keep the same head
    }
    return list;
}

void SetMethodAndBody(CURL* easy, const HttpRequest& request) {
    const std::string& method = request.method;
    // A POST goes through the body options even when empty, so it is still sent as a POST. A HEAD
    // request drops its body.
    const bool sendsBody = method != "HEAD" && (method == "POST" || !request.body.empty());
    if (method == "HEAD") curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    if (sendsBody) {
        // The explicit size lets the body contain zero bytes; without it libcurl would measure up
        // to the first one.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // The bytes are not copied, so the request's body must stay unchanged until the transfer
        // ends. This option also switches libcurl to POST.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
    // libcurl picks GET, POST or HEAD from the options above; anything else is named.
    const bool implied = method == "HEAD" || method == "POST" || (method == "GET" && !sendsBody);
    // PUT with a body is set up as a POST and renamed; DELETE without one is a GET renamed. A GET
    // with a body must be named too, or it would go out as POST.
    if (!implied) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
}

void SetSecurity(CURL* easy, const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, request.verifyCertificates ? 1L : 0L);
    // The value 2 requires the certificate to match the host name; 0 turns that check off.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, request.verifyCertificates ? 2L : 0L);
    if (!request.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, request.caFile.c_str());
    if (!request.credentials) return;
    curl_easy_setopt(easy, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    curl_easy_setopt(easy, CURLOPT_USERNAME, request.credentials->userName.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, request.credentials->password.c_str());
}

void Configure(CURL* easy, const HttpRequest& request, curl_slist* headers, CurlCookieShare& cookies) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Fernix");
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Keeps libcurl from using signals for time-outs, which would affect the whole process while
    // transfers run on worker threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    // Attaching the share is what gives this short-lived handle the cookies of earlier exchanges.
    curl_easy_setopt(easy, CURLOPT_SHARE, cookies.Handle());
    curl_easy_setopt(easy, CURLOPT_COOKIEFILE, ""); // switches the cookie engine on, reads no file
    SetMethodAndBody(easy, request);
    SetSecurity(easy, request);
}

// Groups libcurl's codes by what a caller can act on. Codes without a case, such as a body cut
// short, become Transfer.
HttpError Classify(CURLcode code) {
    switch (code) {
    case CURLE_OK:
        return HttpError::None;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return HttpError::InvalidRequest;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return HttpError::Connection;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpError::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
        return HttpError::Tls;
    default:
        return HttpError::Transfer;
    }
}

void Fail(HttpResponse& response, HttpError error, std::string text) {
    response.error = error;
    response.errorText = std::move(text);
}

// The outcome libcurl reports for the finished transfer.
void ReadOutcome(CURLM* multi, HttpResponse& response, const char* errorBuffer) {
    int left = 0;
    // The messages must be read while the easy handle is still attached, since removing it
    // discards them. libcurl's detailed text is preferred over the generic one for the code.
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        const CURLcode code = message->data.result;
        if (message->msg == CURLMSG_DONE && code != CURLE_OK)
            Fail(response, Classify(code), *errorBuffer ? errorBuffer : curl_easy_strerror(code));
    }
}

// Drives the transfer on a multi handle, so that a stop request wakes it at once.
void Run(CURL* easy, std::stop_token stop, HttpResponse& response, const char* errorBuffer) {
    MultiHandle multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi) return Fail(response, HttpError::Transfer, "libcurl could not create a multi handle");
    curl_multi_add_handle(multi.get(), easy);
    // Declared after the multi handle, so it is destroyed first: its destructor waits for a
    // callback running on another thread, and none can then wake a freed handle. If stop was
    // already requested, the callback runs right here and the loop below is never entered.
    const std::stop_callback wake(stop, [handle = multi.get()] { curl_multi_wakeup(handle); });
    // Starts at 1 so the loop can begin, and so that a stop before the first step counts as
    // cancelled.
    int running = 1;
    CURLMcode status = CURLM_OK;
    while (running && status == CURLM_OK && !stop.stop_requested()) {
        status = curl_multi_perform(multi.get(), &running);
        if (running && status == CURLM_OK)
            status = curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    }
    // Checking running first keeps the result of a transfer that completed just as the stop
    // arrived.
    if (running && stop.stop_requested())
        Fail(response, HttpError::Cancelled, "The request was cancelled");
    else if (status != CURLM_OK)
        Fail(response, HttpError::Transfer, curl_multi_strerror(status));
    else
        ReadOutcome(multi.get(), response, errorBuffer);
    // The caller still owns the easy handle, so it is detached before the multi handle is
    // destroyed.
    curl_multi_remove_handle(multi.get(), easy);
}

void CaptureInto(CURL* easy, HttpResponse& response, char* errorBuffer) {
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &response.headers);
}

// An answer such as 404 is a completed exchange: it keeps its headers and body, and the status
// code tells the caller.
void Finish(CURL* easy, HttpResponse& response) {
    if (!response.IsTransportError()) {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
        return;
    }
    // Whatever arrived before the failure is not an answer.
    response.headers.Clear();
    response.body.clear();
}

} // namespace

HttpResponse PerformTransfer(const HttpRequest& request, CurlCookieShare& cookies, std::stop_token stop) {
    HttpResponse response;
    // Rejected before libcurl is touched, so a malformed request costs no handle and no network
    // traffic.
    if (auto problem = FindRequestProblem(request)) {
        Fail(response, HttpError::InvalidRequest, std::move(*problem));
        return response;
    }
    EnsureCurlInitialised();
    EasyHandle easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy) {
        Fail(response, HttpError::Transfer, "libcurl could not create a handle");
        return response;
    }
    const HeaderList headers = BuildHeaderList(request.headers);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CaptureInto(easy.get(), response, errorBuffer);
    Configure(easy.get(), request, headers.get(), cookies);
    Run(easy.get(), stop, response, errorBuffer);
    Finish(easy.get(), response);
    return response;
}

} // namespace Fernix::Platform
