#pragma once
// One web request with JSON content: optional Basic credentials, the client-address header and a
// cookie store of its own, so cookies set by a reply go back with the instance's later exchanges.
// One instance serves one exchange at a time and is not shared between threads.

#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>

namespace Fernix {

struct NetworkCredential {
    std::string userName;
    std::string password;
};

class FernixRequest {
public:
    FernixRequest();
    FernixRequest(std::string url, std::string verb);

    std::string URL;
    std::string Verb;
    std::optional<NetworkCredential> Credentials;
    bool setIpAdress = false;
    std::string ipAdress;
    // Limits of each exchange, name lookup and connection included.
    std::chrono::milliseconds timeout{10'000};
    std::chrono::milliseconds connectTimeout{5'000};

    // The request as built by the first Execute (or PrepareRequest), and the last exchange's
    // response: success, error status or transport failure.
    const std::optional<Platform::HttpRequest>& HttpRequest() const { return m_httpRequest; }
    const std::optional<Platform::HttpResponse>& HttpResponse() const { return m_httpResponse; }
    static std::string Content() { return "application/json"; }

    // Sets URL and Verb and builds a fresh request at once.
    void PrepareRequest(std::string url, std::string verb);
    // For a request built after the call.
    void SetIpAdress(std::string ip);

    // The exchange: the reply body as text, the error body on an error status, the empty string
    // when no answer came (HttpResponse tells which). An absent url or verb keeps the current one.
    // A JSON string is sent as its text, JSON null sends no body, anything else its serialisation.
    std::string Execute(const std::optional<std::string>& url, const nlohmann::ordered_json& obj,
                        const std::optional<std::string>& verb, std::stop_token stop = {});
    std::string ExecuteText(const std::optional<std::string>& url, const std::optional<std::string>& text,
                            const std::optional<std::string>& verb, std::stop_token stop = {});
    std::string Execute(const std::optional<std::string>& url, std::stop_token stop = {});
    std::string Execute(std::stop_token stop = {});

    // Base64 of the UTF-8 text "user:password", as HTTP Basic authentication sends it.
    static std::string EncodeCredentials(const NetworkCredential& credentials);

private:
    // Raises std::invalid_argument for a missing URL, or credentials that plain http would expose.
    void CreateRequest();

    std::optional<Platform::HttpRequest> m_httpRequest;
    std::optional<Platform::HttpResponse> m_httpResponse;
    // The client is the cookie store: its requests share one cookie jar.
    Platform::HttpClient m_cookieContainer;
};

} // namespace Fernix
