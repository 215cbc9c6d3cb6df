#include "services/FernixRequest.h"

#include "platform/http/HttpUrl.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <stdexcept>
#include <vector>

namespace Fernix {

FernixRequest::FernixRequest() : Verb("GET") {}

FernixRequest::FernixRequest(std::string url, std::string verb)
    : URL(std::move(url)), Verb(std::move(verb)) {}

void FernixRequest::PrepareRequest(std::string url, std::string verb) {
    URL = std::move(url);
    Verb = std::move(verb);
    CreateRequest();
}

void FernixRequest::SetIpAdress(std::string ip) {
    ipAdress = std::move(ip);
    setIpAdress = true;
}

std::string FernixRequest::EncodeCredentials(const NetworkCredential& credentials) {
    const std::string plain = credentials.userName + ":" + credentials.password;
    std::vector<unsigned char> encoded(4 * ((plain.size() + 2) / 3) + 1);
    const int length = EVP_EncodeBlock(encoded.data(), reinterpret_cast<const unsigned char*>(plain.data()),
                                       static_cast<int>(plain.size()));
    return std::string(reinterpret_cast<const char*>(encoded.data()), static_cast<std::size_t>(length));
}

void FernixRequest::CreateRequest() {
    if (URL.empty()) throw std::invalid_argument("URL cannot be null.");
    Platform::HttpRequest request;
    request.url = URL;
    request.method = Verb;
    request.timeout = timeout;
    request.connectTimeout = connectTimeout;
    request.headers.Add("Content-Type", Content());
    if (setIpAdress) request.headers.Add("X-Real-IP", ipAdress);
    if (Credentials) {
        const auto parts = Platform::ParseHttpUrl(URL);
        if (!parts || Platform::IsExposedPlainHttp(*parts))
            throw std::invalid_argument("Basic credentials are sent only over https or to this machine");
        request.headers.Add("Authorization", "Basic " + EncodeCredentials(*Credentials));
    }
    m_httpRequest = std::move(request);
}

std::string FernixRequest::ExecuteText(const std::optional<std::string>& url,
                                       const std::optional<std::string>& text,
                                       const std::optional<std::string>& verb, std::stop_token stop) {
    if (url) URL = *url;
    if (verb) Verb = *verb;
    if (!m_httpRequest) CreateRequest();
    Platform::HttpRequest request = *m_httpRequest;
    request.body = text.value_or(std::string());
    m_httpResponse = m_cookieContainer.Perform(request, std::move(stop));
    // An error status is an answer too: its body comes back like any other.
    return m_httpResponse->body;
}

std::string FernixRequest::Execute(const std::optional<std::string>& url, const nlohmann::ordered_json& obj,
                                   const std::optional<std::string>& verb, std::stop_token stop) {
    std::optional<std::string> text;
    if (obj.is_string())
        text = obj.get<std::string>();
    else if (!obj.is_null())
        text = obj.dump();
    return ExecuteText(url, text, verb, std::move(stop));
}

std::string FernixRequest::Execute(const std::optional<std::string>& url, std::stop_token stop) {
    return ExecuteText(url, std::nullopt, std::nullopt, std::move(stop));
}

std::string FernixRequest::Execute(std::stop_token stop) {
    if (URL.empty()) throw std::invalid_argument("URL cannot be null.");
    return Execute(std::nullopt, std::move(stop));
}

} // namespace Fernix
