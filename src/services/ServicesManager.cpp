#include "services/ServicesManager.h"

#include "ads/AdsManager.h"
#include "core/settings/ApplicationData.h"
#include "platform/device/Device.h"
#include "platform/http/HttpUrl.h"
#include "platform/log/Log.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "services/ConnectionReply.h"
#include "services/WebserviceClient.h"
#include "services/WebserviceReply.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Fernix::Services {

using Platform::EncodePathSegment;
using Platform::Log;

namespace {

struct ServicesState {
    ServicesManager::OnConnectionCallback onConnectionCallback;
    std::optional<std::string> connectionId;
    std::optional<nlohmann::json> gameData;
    std::vector<std::string> activeEvents;
};

ServicesState& State() {
    return Platform::Context::Current().State<ServicesState>();
}

// The connection's own path; an unconnected game has an empty id segment.
std::string ConnectionPath(const std::string& step) {
    return "public/connection/" + EncodePathSegment(State().connectionId.value_or("")) + "/" + step;
}

// Replies arrive on a worker; what they start runs on the main thread, while the manager lives.
template <class Action> WebserviceClient::ReplyCallback OnMainThread(Action action) {
    return [dispatcher = Platform::MainThreadDispatcher::Current(), action](const WebserviceReply& reply) {
        dispatcher->Enqueue([run = action(reply)] {
            if (ServicesManager* manager = ServicesManager::Instance()) run(*manager);
        });
    };
}

} // namespace

void ServicesManager::Describe(Platform::TypeBuilder<ServicesManager>& t) {
    t.Name("Fernix.Services.ServicesManager").Base<Core::Component<UserData, ServicesManager>>();
    t.Field("pingInterval", &ServicesManager::pingInterval);
}

ServicesManager::OnConnectionCallback& ServicesManager::onConnectionCallback() {
    return State().onConnectionCallback;
}

const std::optional<std::string>& ServicesManager::ConnectionID() {
    return State().connectionId;
}

const nlohmann::json* ServicesManager::GameData() {
    const auto& gameData = State().gameData;
    return gameData ? &*gameData : nullptr;
}

const std::vector<std::string>& ServicesManager::ActiveEvents() {
    return State().activeEvents;
}

void ServicesManager::AddConnectionCallback(ConnectionCallback connectionCallback) {
    if (const nlohmann::json* gameData = GameData())
        connectionCallback(*gameData);
    else
        onConnectionCallback().Add(std::move(connectionCallback));
}

void ServicesManager::Init() {
    if (WebserviceClient::API_URL().empty()) {
        Log::Info("[ServicesManager] No web service address: the game plays offline.");
        return;
    }
    Connect();
    AddListeners();
}

void ServicesManager::Connect() {
    const GameSettings::ApplicationData* application = GameSettings::ApplicationData::Data();
    nlohmann::ordered_json body = {{"gameId", application ? application->gameid : std::string()}};
    // The reply is read on the worker; only its result crosses to the main thread.
    const auto onConnection = [](const WebserviceReply& reply) {
        return [read = ReadConnectionReply(reply.body), reported = !reply.IsSuccess()](
                   ServicesManager& manager) { manager.ApplyConnection(read, reported); };
    };
    WebserviceClient::SendRequest("public/connection/new", OnMainThread(onConnection), "POST", body);
}

void ServicesManager::AddListeners() {
    Ads::AdsManager::OnOpenAdEvent().Add(Events::AdEvent::Handler(this, &ServicesManager::OnAdOpened));
    // The remote ad settings apply over the authored ones, whenever the connection comes.
    AddConnectionCallback([](const nlohmann::json& gameData) {
        if (Ads::AdsManager* ads = Ads::AdsManager::Instance()) ads->OnConnectionAddAdData(gameData);
    });
}

void ServicesManager::ApplyConnection(const std::optional<ConnectionReply>& reply, bool failureReported) {
    if (!reply) {
        if (!failureReported)
            Log::Error(
                "[ServicesManager] The connection reply lacks a connectionId string or a gameData object: "
                "the game stays unconnected.");
        return;
    }
    ServicesState& state = State();
    state.connectionId = reply->connectionId;
    state.gameData = reply->gameData;
    state.activeEvents = reply->activeEvents;
    CallPingServer();
    SendDeviceData();
    CallConnectionCallback();
}

nlohmann::ordered_json ServicesManager::GetDeviceData() {
    return {{"operatingSystem", Platform::Device::OperatingSystem()},
            {"memory", Platform::Device::SystemMemoryMegabytes()},
            {"uniqueId", Platform::Device::UniqueIdentifier()}};
}

void ServicesManager::SendDeviceData() {
    const nlohmann::ordered_json body = {{"device", GetDeviceData()},
                                         {"connectionId", ConnectionID().value_or("")}};
    WebserviceClient::SendRequest(ConnectionPath("device"), nullptr, "POST", body);
}

void ServicesManager::PingServer() {
    const auto onReply = [](const WebserviceReply&) {
        return [](ServicesManager& manager) { manager.CallPingServer(); };
    };
    WebserviceClient::SendRequest(ConnectionPath("ping"), OnMainThread(onReply), "POST",
                                  nlohmann::ordered_json::parse("{\"pingData\": {}}"));
}

void ServicesManager::CallPingServer() {
    StartRoutine(PingAfter(std::max(pingInterval, kMinimumPingInterval)));
}

// Real time: a game paused by its time scale keeps its connection.
Platform::Routine ServicesManager::PingAfter(double seconds) {
    co_await Platform::Wait::SecondsRealtime(seconds);
    if (ServicesManager* manager = Instance()) manager->PingServer();
}

void ServicesManager::CallConnectionCallback() {
    if (const nlohmann::json* gameData = GameData()) onConnectionCallback().Raise(*gameData);
}

void ServicesManager::OnAdOpened(std::string adId, std::string adIdentifier) {
    if (adId.empty() || adIdentifier.empty()) return;
    const std::string path = "public/viewad/" + EncodePathSegment(ConnectionID().value_or("")) + "/" +
                             EncodePathSegment(adId) + "/" + EncodePathSegment(adIdentifier);
    WebserviceClient::SendRequest(path, nullptr, "GET");
}

} // namespace Fernix::Services
