#pragma once
// The way to the game's web service. SendRequest joins the service's base address and a path, and
// runs the exchange on a worker of the current context, whose shut-down cancels it; the reply,
// parsed as one JSON object (empty when it is not one), reaches the callback on that worker, with
// an error status too, which is logged as an error. A reply that never comes (no answer,
// time-out) calls nothing and logs one error line; one cancelled at shut-down logs nothing.
//
// Log lines are written on the main thread, at the next dispatcher drain; bodies go through
// ProtectJson, and headers (credentials, cookies) are never logged.

#include "core/events/Callback.h"
#include "platform/log/Log.h"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace Fernix {

class FernixRequest;
struct WebserviceReply;

struct WebserviceSettings {
    // The base address, its path ending in "/api/"; empty: there is no service and nothing is sent.
    std::string apiUrl;
    // Answers GET ?format=text with the caller's address as the service sees it; empty: not asked.
    std::string addressEchoUrl;
    std::chrono::milliseconds timeout{10'000};
    std::chrono::milliseconds connectTimeout{5'000};
};

// What a worker's exchange takes along: the echo's address, its stop signal and a way to log.
struct WebserviceWorker {
    std::string addressEchoUrl;
    std::stop_token stop;
    using Sink = std::function<void(Platform::LogLevel, std::string)>;
    Sink log;
};

class WebserviceClient {
public:
    using ReplyCallback = Callback<const WebserviceReply&>;

    // The current context's settings, to change in place (tests shorten the time-outs).
    static WebserviceSettings& Settings();
    static const std::string& API_URL() { return Settings().apiUrl; }
    // Points the client at a service: its base address, and the address echo under it. Raises
    // std::invalid_argument for an address that is not http(s) with a path ending in "/api/", or
    // plain http to another machine.
    static void UseService(const std::string& apiUrl);

    // Main thread. Returns at once; the callback, if any, runs on the worker.
    static void SendRequest(const std::string& urlOffset, ReplyCallback callback = nullptr,
                            const std::string& verb = "POST");
    static void SendRequest(const std::string& urlOffset, ReplyCallback callback, const std::string& verb,
                            const nlohmann::ordered_json& data);

    // The request procedure of one exchange; blocking, for a worker.
    static void SendRequestThread(const std::string& url, const ReplyCallback& callback,
                                  const std::optional<std::string>& json, const std::string& verb,
                                  FernixRequest& request, const WebserviceWorker& worker);
    // The log-safe form of a body: "redacted" when it names a password, secret, token or
    // authorization in any letter case.
    static std::optional<std::string> ProtectJson(const std::optional<std::string>& json);
    // The caller's public address as the echo service reports it, when that reads as an IPv4 or
    // IPv6 address; blocking.
    static std::optional<std::string> GetIP(const std::string& echoUrl, const FernixRequest& limits,
                                            std::stop_token stop);

private:
    static void Dispatch(const std::string& urlOffset, ReplyCallback callback, const std::string& verb,
                         std::optional<std::string> json);
};

} // namespace Fernix
