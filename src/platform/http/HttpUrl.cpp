/*
 * Splits web addresses with libcurl's URL parser and tells whether plain http to a host would
 * leave this machine. ParseHttpUrl lower-cases scheme and host and strips IPv6 brackets; the two
 * checks compare against exactly that form, so hand them its output.
 */
#include "platform/http/HttpUrl.h"

#include "platform/http/CurlGlobal.h"
#include "platform/math/AsciiCase.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace Fernix::Platform {

namespace {

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// libcurl allocates the text, so it is copied out and given back with curl_free.
std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return std::nullopt;
    std::string value(text);
    curl_free(text);
    return value;
}

} // namespace

std::optional<HttpUrl> ParseHttpUrl(const std::string& url) {
    EnsureCurlInitialised();
    UrlHandle handle(curl_url(), curl_url_cleanup);
    // No guessing of a scheme: an address must say how it is reached.
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    auto scheme = Part(handle.get(), CURLUPART_SCHEME);
    auto host = Part(handle.get(), CURLUPART_HOST);
    auto path = Part(handle.get(), CURLUPART_PATH);
    if (!scheme || !host || host->empty() || !path) return std::nullopt;
    HttpUrl parts{ToLowerAscii(*scheme), ToLowerAscii(*host), *path};
    if (parts.scheme != "http" && parts.scheme != "https") return std::nullopt;
    if (parts.host.size() > 2 && parts.host.front() == '[' && parts.host.back() == ']')
        parts.host = parts.host.substr(1, parts.host.size() - 2);
    return parts;
}

bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost") return true;
    // inet_pton needs a terminated string, which a view does not promise.
    const std::string text(host);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

bool IsExposedPlainHttp(const HttpUrl& url) {
    return url.scheme == "http" && !IsLoopbackHost(url.host);
}

std::string EncodePathSegment(std::string_view segment) {
    EnsureCurlInitialised();
    char* escaped = curl_easy_escape(nullptr, segment.data(), static_cast<int>(segment.size()));
    if (!escaped) return {};
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

} // namespace Fernix::Platform
