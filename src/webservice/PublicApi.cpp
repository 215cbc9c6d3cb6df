/*
 * Handles the game's HTTP calls, in which a client first opens a connection and then names its id
 * in the path of later requests. Connect is limited per address, the later calls per connection
 * through a count kept by the Store. Device, User, Ping and ViewAd check their own input first,
 * then pass Admit a lambda with their Store call. Admit and Admitted write the error reply
 * themselves, so a handler just returns on false and otherwise answers with an empty object.
 */
#include "webservice/PublicApi.h"

#include "webservice/ConnectionIds.h"
#include "webservice/HttpReplies.h"
#include "webservice/JsonBody.h"

#include <httplib.h>

#include <chrono>

namespace Fernix::WebService {

namespace {

constexpr std::size_t kMaxIdLength = 128;
constexpr std::size_t kMaxTextLength = 256;
// The group takes any text without a slash, so an id of the wrong form still reaches the handler,
// and Admit answers it like an unknown one.
constexpr const char* kConnectionPath = R"(/api/public/connection/([^/]+)/)";

UnixSeconds Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Numbers the fixed one-minute windows used for rate counting: seconds 120 to 179 are window 2,
// and 180 opens window 3.
UnixSeconds MinuteOf(UnixSeconds seconds) { return seconds / 60; }

OrderedJson GameData(const GameDataRecord& data) {
    OrderedJson events = OrderedJson::array();
    for (const std::string& identifier : data.activeEvents) events.push_back({{"EventIdentifier", identifier}});
    const auto& settings = data.adSettings;
    OrderedJson adSettings = settings ? OrderedJson::parse(*settings, nullptr, false) : OrderedJson::object();
    // Stored text that does not parse gives a discarded value, which is no object either. Both
    // cases become {}, so the client gets an object whatever was stored.
    if (!adSettings.is_object()) adSettings = OrderedJson::object();
    return {{"activeEvents", std::move(events)}, {"adsettings", std::move(adSettings)}};
}

// A body naming a connection must name the one in the path.
bool ConnectionIdAgrees(const Json& body, const std::string& connectionId) {
    const auto member = body.find("connectionId");
    // Leaving the member out counts as agreement; a value that is not a string does not.
    return member == body.end() || (member->is_string() && member->get_ref<const std::string&>() == connectionId);
}

std::optional<DeviceRecord> ReadDevice(const Json& body) {
    const auto device = body.find("device");
    if (device == body.end() || !device->is_object()) return std::nullopt;
    const auto memory = device->find("memory");
    auto operatingSystem = StringMember(*device, "operatingSystem", kMaxTextLength);
    auto uniqueId = StringMember(*device, "uniqueId", kMaxTextLength);
    // The type of `memory` is tested before its value is compared. Zero is accepted, while a
    // negative number or a fraction is refused.
    if (!operatingSystem || !uniqueId || memory == device->end() || !memory->is_number_integer() || *memory < 0)
        return std::nullopt;
    return DeviceRecord{std::move(*operatingSystem), memory->get<std::int64_t>(), std::move(*uniqueId)};
}

} // namespace

// The limits are copied but the store is kept by reference, so the Store must outlive this object.
PublicApi::PublicApi(const Store& store, const ServiceLimits& limits)
    : m_store(store), m_limits(limits), m_connectLimiter(limits.connectionsPerAddressPerMinute) {}

void PublicApi::Mount(httplib::Server& server) {
    using httplib::Request;
    using httplib::Response;
    server.Post("/api/public/connection/new", [this](const Request& q, Response& r) { Connect(q, r); });
    server.Post(std::string(kConnectionPath) + "device", [this](const Request& q, Response& r) { Device(q, r); });
    server.Post(std::string(kConnectionPath) + "user", [this](const Request& q, Response& r) { User(q, r); });
    server.Post(std::string(kConnectionPath) + "ping", [this](const Request& q, Response& r) { Ping(q, r); });
    // The groups use * so that an empty segment still matches and ViewAd can answer it with its
    // own error.
    server.Get(R"(/api/public/viewad/([^/]*)/([^/]*)/([^/]*))",
               [this](const Request& q, Response& r) { ViewAd(q, r); });
    // The caller's address as this service sees it, in plain text.
    server.Get("/api/public/ip", [](const Request& q, Response& r) { r.set_content(q.remote_addr, "text/plain"); });
}

void PublicApi::Connect(const httplib::Request& request, httplib::Response& response) {
    const auto body = ParseObject(request.body);
    if (!body) return ReplyError(response, 400, "the body must be a JSON object");
    const auto gameId = StringMember(*body, "gameId", kMaxIdLength);
    if (!gameId) return ReplyError(response, 400, "gameId must be a string of 1 to 128 bytes");
    const UnixSeconds now = Now();
    // The limiter runs after the body checks, so a malformed request does not use up the address's
    // allowance, but before the Store call, so a request for an unknown game does.
    if (!m_connectLimiter.Allow(request.remote_addr, MinuteOf(now)))
        return ReplyError(response, 429, "too many new connections from this address");
    const std::string connectionId = NewConnectionId();
    const auto data = m_store.CreateConnection(connectionId, *gameId, request.remote_addr, now, MinuteOf(now));
    // An empty result means that the game id is not known, and the id generated above is dropped.
    if (!data) return ReplyError(response, 404, "unknown game");
    const OrderedJson reply{{"connectionId", connectionId}, {"gameData", GameData(*data)}};
    ReplyJson(response, 200, reply.dump());
}

template <typename Touch>
bool PublicApi::Admit(const std::string& connectionId, httplib::Response& response, Touch&& touch) const {
    // A text that cannot be an id is turned away without a Store call, with the same reply as an
    // id the Store does not know.
    if (!IsConnectionId(connectionId)) {
        ReplyError(response, 404, "unknown connection");
        return false;
    }
    // The clock is read once, so the window, the time given to the Store and the Retry-After value
    // cannot fall on different sides of a minute boundary.
    const UnixSeconds now = Now();
    return Admitted(touch(MinuteOf(now), now), now, response);
}

bool PublicApi::Admitted(const std::optional<ConnectionTouch>& touch, UnixSeconds now,
                         httplib::Response& response) const {
    if (!touch) {
        ReplyError(response, 404, "unknown connection");
        return false;
    }
    // With a limit of 60, a count of 60 still passes and 61 is refused.
    if (touch->requestsInWindow > m_limits.requestsPerConnectionPerMinute) {
        // Seconds until the next window: at 125 the remainder is 5, so the client is told 55, and
        // 180 starts window 3. The value runs from 60 down to 1 and is never 0.
        response.set_header("Retry-After", std::to_string(60 - now % 60));
        ReplyError(response, 429, "too many requests for this connection");
        return false;
    }
    return true;
}

void PublicApi::Device(const httplib::Request& request, httplib::Response& response) const {
    // matches[0] is the whole path; the groups start at 1.
    const std::string connectionId = request.matches[1];
    const auto body = ParseObject(request.body);
    if (!body || !ConnectionIdAgrees(*body, connectionId))
        return ReplyError(response, 400, "the body must be a JSON object for this connection");
    const auto device = ReadDevice(*body);
    if (!device)
        return ReplyError(response, 400, "device needs operatingSystem and uniqueId strings and a memory integer");
    // Capturing by reference works because Admit calls the lambda before it returns, while these
    // locals still exist. The limit goes along because the Store counts the request and makes the
    // change in one call, before Admitted sees the count.
    const auto touch = [&](UnixSeconds window, UnixSeconds now) {
        return m_store.TouchConnectionAndSetDevice(connectionId, *device, window, now,
                                                   m_limits.requestsPerConnectionPerMinute);
    };
    if (!Admit(connectionId, response, touch)) return;
    ReplyJson(response, 200, "{}");
}

void PublicApi::User(const httplib::Request& request, httplib::Response& response) const {
    const std::string connectionId = request.matches[1];
    const auto body = ParseObject(request.body);
    // The id in the body is compared before anything is counted, so a mismatch costs the
    // connection none of its rate.
    if (!body || !ConnectionIdAgrees(*body, connectionId))
        return ReplyError(response, 400, "the body must be a JSON object for this connection");
    const auto userId = StringMember(*body, "userId", kMaxTextLength);
    if (!userId) return ReplyError(response, 400, "userId must be a string of 1 to 256 bytes");
    const auto touch = [&](UnixSeconds window, UnixSeconds now) {
        return m_store.TouchConnectionAndSetUser(connectionId, *userId, window, now,
                                                 m_limits.requestsPerConnectionPerMinute);
    };
    if (!Admit(connectionId, response, touch)) return;
    ReplyJson(response, 200, "{}");
}

void PublicApi::Ping(const httplib::Request& request, httplib::Response& response) const {
    // The body only has to be an object; a connectionId inside it is not compared with the path.
    if (!ParseObject(request.body)) return ReplyError(response, 400, "the body must be a JSON object");
    const auto touch = [&](UnixSeconds window, UnixSeconds now) {
        // No limit is passed because a ping carries no change that would have to be held back.
        return m_store.TouchConnection(request.matches[1], window, now);
    };
    if (!Admit(request.matches[1], response, touch)) return;
    ReplyJson(response, 200, "{}");
}

void PublicApi::ViewAd(const httplib::Request& request, httplib::Response& response) const {
    const std::string adId = request.matches[2];
    const std::string adIdentifier = request.matches[3];
    // Sizes are in bytes. This check comes before Admit, so a refused request is neither counted
    // nor recorded.
    if (adId.empty() || adId.size() > kMaxIdLength || adIdentifier.empty() || adIdentifier.size() > kMaxIdLength)
        return ReplyError(response, 400, "the ad id and identifier must be 1 to 128 bytes");
    const std::string connectionId = request.matches[1];
    const auto touch = [&](UnixSeconds window, UnixSeconds now) {
        // Although the route is a GET, this call writes to the Store.
        return m_store.TouchConnectionAndAddAdView(connectionId, adId, adIdentifier, window, now,
                                                   m_limits.requestsPerConnectionPerMinute);
    };
    if (!Admit(connectionId, response, touch)) return;
    ReplyJson(response, 200, "{}");
}

} // namespace Fernix::WebService
