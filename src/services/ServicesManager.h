#pragma once
// The game's connection with its web service: opened at start-up, kept alive by a ping every
// pingInterval seconds of real time while replies come back, told the device, and forwarding
// every ad view the ads manager announces. The connection reply's game data (active remote
// events, remote ad settings) reaches whoever registered through AddConnectionCallback.
//
// Replies arrive on a worker; they are read there and applied on the main thread, where the
// class-wide state is changed and every listener runs.

#include "core/components/Component.h"
#include "platform/events/Event.h"
#include "services/UserData.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Fernix::Services {

struct ConnectionReply;

class ServicesManager : public Core::Component<UserData, ServicesManager> {
    FERNIX_REFLECTED(ServicesManager)
public:
    using OnConnectionCallback = Platform::Event<const nlohmann::json&>;
    using ConnectionCallback = OnConnectionCallback::Handler;

    // Pings closer together than this would only load the service.
    static constexpr std::int32_t kMinimumPingInterval = 10;

    // Raised once per connection, with the game data.
    static OnConnectionCallback& onConnectionCallback();
    // Set by the connection reply; absent until then.
    static const std::optional<std::string>& ConnectionID();
    static const nlohmann::json* GameData();
    static const std::vector<std::string>& ActiveEvents();

    // Seconds between pings (at least kMinimumPingInterval).
    std::int32_t pingInterval = 60;

    // Calls the callback at once when connected, otherwise on connection.
    static void AddConnectionCallback(ConnectionCallback connectionCallback);
    void AddListeners();
    void OnAdOpened(std::string adId, std::string adIdentifier);
    void SendDeviceData();
    static nlohmann::ordered_json GetDeviceData();
    void PingServer();
    void CallPingServer();
    void CallConnectionCallback();

    static void Describe(Platform::TypeBuilder<ServicesManager>& t);

protected:
    void Init() override;

private:
    void Connect();
    // A reply with an error status has been logged as an error by the client already.
    void ApplyConnection(const std::optional<ConnectionReply>& reply, bool failureReported);
    static Platform::Routine PingAfter(double seconds);
};

} // namespace Fernix::Services
