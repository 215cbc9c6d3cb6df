#include "services/WebserviceClient.h"

#include "platform/context/Context.h"
#include "platform/http/HttpUrl.h"
#include "platform/math/AsciiCase.h"
#include "platform/threading/BackgroundWorkers.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "services/FernixRequest.h"
#include "services/WebserviceReply.h"

#include <arpa/inet.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <stdexcept>

namespace Fernix {

using Platform::LogLevel;

namespace {

constexpr std::array<std::string_view, 4> kSecretWords = {"password", "secret", "token", "authorization"};

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsIpAddress(const std::string& text) {
    in6_addr address{};
    return inet_pton(AF_INET, text.c_str(), &address) == 1 ||
           inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

// Anything but a JSON object reads as the empty object.
nlohmann::json ParseObject(const std::string& reply) {
    nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
    return parsed.is_object() ? parsed : nlohmann::json::object();
}

std::string Prefix(const std::string& url) {
    return "[Webservice[" + url + "]] ";
}

// Log lines go to the main thread: a worker has no log of its own.
WebserviceWorker::Sink LogOnMainThread() {
    return [dispatcher = Platform::MainThreadDispatcher::Current()](LogLevel level, std::string text) {
        dispatcher->Enqueue([level, text = std::move(text)] { Platform::Log::Write(level, text); });
    };
}

} // namespace

WebserviceSettings& WebserviceClient::Settings() {
    return Platform::Context::Current().State<WebserviceSettings>();
}

void WebserviceClient::UseService(const std::string& apiUrl) {
    const auto parts = Platform::ParseHttpUrl(apiUrl);
    if (!parts || !parts->path.ends_with("/api/"))
        throw std::invalid_argument(
            "The service address must be an http or https address ending in /api/, not '" + apiUrl + "'");
    if (Platform::IsExposedPlainHttp(*parts))
        throw std::invalid_argument("Plain http reaches only this machine: use https for '" + apiUrl + "'");
    WebserviceSettings& settings = Settings();
    settings.apiUrl = apiUrl;
    settings.addressEchoUrl = apiUrl + "public/ip";
}

std::optional<std::string> WebserviceClient::ProtectJson(const std::optional<std::string>& json) {
    if (!json) return std::nullopt;
    const std::string lower = Platform::ToLowerAscii(*json);
    const bool secret = std::ranges::any_of(
        kSecretWords, [&](std::string_view word) { return lower.find(word) != std::string::npos; });
    return secret ? std::optional<std::string>("redacted") : json;
}

std::optional<std::string> WebserviceClient::GetIP(const std::string& echoUrl, const FernixRequest& limits,
                                                   std::stop_token stop) {
    FernixRequest request(echoUrl + "?format=text", "GET");
    request.timeout = limits.timeout;
    request.connectTimeout = limits.connectTimeout;
    const std::string reply = Trim(request.Execute(std::move(stop)));
    if (!request.HttpResponse()->IsSuccess() || !IsIpAddress(reply)) return std::nullopt;
    return reply;
}

void WebserviceClient::SendRequestThread(const std::string& url, const ReplyCallback& callback,
                                         const std::optional<std::string>& json, const std::string& verb,
                                         FernixRequest& request, const WebserviceWorker& worker) {
    if (!worker.addressEchoUrl.empty())
        if (auto ip = GetIP(worker.addressEchoUrl, request, worker.stop)) request.SetIpAdress(std::move(*ip));
    worker.log(LogLevel::Info, Prefix(url) + "Sending request" + ProtectJson(json).value_or(""));
    const std::string reply = request.ExecuteText(url, json, verb, worker.stop);
    const Platform::HttpResponse& response = *request.HttpResponse();
    if (response.IsTransportError()) {
        if (response.error != Platform::HttpError::Cancelled)
            worker.log(LogLevel::Error, Prefix(url) + "Request failed: " + response.errorText);
        return;
    }
    worker.log(response.IsSuccess() ? LogLevel::Info : LogLevel::Error,
               Prefix(url) + "Request Response: " + *ProtectJson(reply));
    if (callback) callback(WebserviceReply{ParseObject(reply), response.statusCode});
}

void WebserviceClient::SendRequest(const std::string& urlOffset, ReplyCallback callback,
                                   const std::string& verb) {
    Dispatch(urlOffset, std::move(callback), verb, std::nullopt);
}

void WebserviceClient::SendRequest(const std::string& urlOffset, ReplyCallback callback,
                                   const std::string& verb, const nlohmann::ordered_json& data) {
    Dispatch(urlOffset, std::move(callback), verb,
             data.is_null() ? std::nullopt : std::optional(data.dump()));
}

void WebserviceClient::Dispatch(const std::string& urlOffset, ReplyCallback callback, const std::string& verb,
                                std::optional<std::string> json) {
    const WebserviceSettings& settings = Settings();
    if (settings.apiUrl.empty()) return;
    auto request = std::make_shared<FernixRequest>();
    request->timeout = settings.timeout;
    request->connectTimeout = settings.connectTimeout;
    Platform::BackgroundWorkers::Run([url = settings.apiUrl + urlOffset, echo = settings.addressEchoUrl,
                                      callback = std::move(callback), json = std::move(json), verb, request,
                                      log = LogOnMainThread()](std::stop_token stop) {
        const WebserviceWorker worker{echo, stop, log};
        try {
            SendRequestThread(url, callback, json, verb, *request, worker);
        } catch (const std::exception& error) {
            worker.log(LogLevel::Error, Prefix(url) + "Request failed: " + error.what());
        }
    });
}

} // namespace Fernix
