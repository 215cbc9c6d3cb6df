/*
 * Serves the admin's JSON requests for games, their events, ad settings and statistics,
 * translating between HTTP and the store. Mount wraps each of its own routes so that AdminAccess
 * admits the request before the handler runs. A handler then validates the body, calls the store
 * and turns a refusal into a 4xx reply with a message. The handlers are const and keep no state
 * between requests; everything lasting is in the store.
 */
#include "webservice/AdminApi.h"

#include "webservice/AdminValues.h"
#include "webservice/HttpReplies.h"

#include <httplib.h>

#include <chrono>

namespace Fernix::WebService {

namespace {

// These are route patterns: the game id arrives as matches[1] and the event id as matches[2], so a
// new capture group before them would shift the handlers' indexes. kEventPath is built from
// kGamePath and must stay below it, as the two are initialised in order.
const std::string kGamePath = std::string("/api/admin/games/") + kNamePattern;
const std::string kEventPath = kGamePath + "/events/" + kNamePattern;
// Counts today, so the first day shown is 13 days back.
constexpr std::int64_t kOverviewDays = 14;
constexpr UnixSeconds kActiveSeconds = 120; // a player pinging once a minute counts as active

UnixSeconds Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

// The store is held by reference here and in m_access, so it must outlive this object.
AdminApi::AdminApi(const Store& store, std::optional<AdminCredentials> credentials)
    : m_store(store), m_access(store, std::move(credentials)) {}

void AdminApi::Mount(httplib::Server& server) {
    using httplib::Request;
    using httplib::Response;
    using Method = void (AdminApi::*)(const Request&, Response&) const;
    // Admit has already written the refusal when it returns false, so the wrapper just stops. A
    // route registered without guarded would be open to anyone.
    const auto guarded = [this](Method method) {
        return [this, method](const Request& request, Response& response) {
            if (m_access.Admit(request, response)) (this->*method)(request, response);
        };
    };
    server.Get("/api/admin/games", guarded(&AdminApi::ListGames));
    server.Post("/api/admin/games", guarded(&AdminApi::CreateGame));
    server.Get(kGamePath + "/events", guarded(&AdminApi::ListEvents));
    server.Post(kGamePath + "/events", guarded(&AdminApi::CreateEvent));
    server.Put(kEventPath, guarded(&AdminApi::UpdateEvent));
    server.Delete(kEventPath, guarded(&AdminApi::DeleteEvent));
    server.Get(kGamePath + "/adsettings", guarded(&AdminApi::GetAdSettings));
    server.Put(kGamePath + "/adsettings", guarded(&AdminApi::PutAdSettings));
    server.Get(kGamePath + "/overview", guarded(&AdminApi::Overview));
    // The login, session and logout routes stay outside guarded, because a caller must be able to
    // log in before being admitted.
    m_access.Mount(server);
}

bool AdminApi::KnownGame(const std::string& gameId, httplib::Response& response) const {
    // On false the 404 is already in the response, and the calling handler must return without
    // replying again.
    if (m_store.GameExists(gameId)) return true;
    ReplyError(response, 404, "unknown game");
    return false;
}

void AdminApi::ListGames(const httplib::Request&, httplib::Response& response) const {
    OrderedJson games = OrderedJson::array();
    // Each inner pair starts with a string, so the JSON library reads the braces as an object
    // rather than an array.
    for (const GameRecord& game : m_store.Games()) games.push_back({{"gameId", game.gameId}, {"name", game.name}});
    ReplyJson(response, 200, games.dump());
}

void AdminApi::CreateGame(const httplib::Request& request, httplib::Response& response) const {
    const auto body = ParseObject(request.body);
    const auto gameId = body ? StringMember(*body, "gameId", 128) : std::nullopt;
    if (!gameId || !IsName(*gameId)) return ReplyError(response, 400, "gameId must be 1 to 128 of A-Z a-z 0-9 . _ -");
    // The body exists here, since a gameId was read from it. A missing name falls back to the
    // gameId, but a name that is present and invalid is refused below instead of being replaced.
    const auto name = body->contains("name") ? StringMember(*body, "name", 200) : gameId;
    if (!name) return ReplyError(response, 400, "name must be a string of 1 to 200 bytes");
    // Whether the id is taken is left to the store's own answer, with no lookup beforehand that
    // another request could overtake.
    if (!m_store.CreateGame(*gameId, *name, Now())) return ReplyError(response, 409, "the game exists already");
    ReplyJson(response, 201, OrderedJson{{"gameId", *gameId}, {"name", *name}}.dump());
}

void AdminApi::ListEvents(const httplib::Request& request, httplib::Response& response) const {
    const std::string gameId = request.matches[1];
    // Separates an unknown game, which gets 404, from a known game without events, which gets an
    // empty array.
    if (!KnownGame(gameId, response)) return;
    OrderedJson events = OrderedJson::array();
    for (const EventRecord& event : m_store.Events(gameId)) events.push_back(EventJson(event));
    ReplyJson(response, 200, events.dump());
}

void AdminApi::CreateEvent(const httplib::Request& request, httplib::Response& response) const {
    const std::string gameId = request.matches[1];
    const auto body = ParseObject(request.body);
    if (!body) return ReplyError(response, 400, "the body must be a JSON object");
    // The path holds no event id here, so nullopt is passed; UpdateEvent passes the id from its
    // path instead.
    const EventOrError read = ReadEvent(*body, std::nullopt);
    if (!read.event) return ReplyError(response, 400, read.error);
    // The game is looked up only once the body has proved valid, so a bad body gets 400 even when
    // the game is unknown.
    if (!KnownGame(gameId, response)) return;
    if (!m_store.CreateEvent(gameId, *read.event)) return ReplyError(response, 409, "the event exists already");
    ReplyJson(response, 201, EventJson(*read.event).dump());
}

void AdminApi::UpdateEvent(const httplib::Request& request, httplib::Response& response) const {
    const auto body = ParseObject(request.body);
    // An update has to state active outright; leaving it out is refused before ReadEvent sees the
    // body.
    if (!body || !body->contains("active")) return ReplyError(response, 400, "the body must be a JSON object with active");
    const EventOrError read = ReadEvent(*body, request.matches[2].str());
    if (!read.event) return ReplyError(response, 400, read.error);
    // There is no separate game lookup: whatever makes the store return false is reported as an
    // unknown event. DeleteEvent does the same.
    if (!m_store.UpdateEvent(request.matches[1], *read.event)) return ReplyError(response, 404, "unknown event");
    ReplyJson(response, 200, EventJson(*read.event).dump());
}

void AdminApi::DeleteEvent(const httplib::Request& request, httplib::Response& response) const {
    if (!m_store.DeleteEvent(request.matches[1], request.matches[2])) return ReplyError(response, 404, "unknown event");
    ReplyJson(response, 200, "{}");
}

void AdminApi::GetAdSettings(const httplib::Request& request, httplib::Response& response) const {
    const std::string gameId = request.matches[1];
    if (!KnownGame(gameId, response)) return;
    // A known game with no saved settings answers with an empty object, not an error.
    ReplyJson(response, 200, m_store.AdSettings(gameId).value_or("{}"));
}

void AdminApi::PutAdSettings(const httplib::Request& request, httplib::Response& response) const {
    const std::string gameId = request.matches[1];
    // The last argument turns exceptions off, so malformed text gives a discarded value to test
    // instead of a throw.
    const Json settings = Json::parse(request.body, nullptr, false);
    if (settings.is_discarded()) return ReplyError(response, 400, "the body must be JSON");
    if (const std::string error = AdSettingsError(settings); !error.empty()) return ReplyError(response, 400, error);
    if (!KnownGame(gameId, response)) return;
    // Parsed a second time into the ordered type to keep the keys in the order they were sent. The
    // text is known to parse by now, and the dump drops its original whitespace. The reply is
    // exactly the text that was stored.
    const std::string text = OrderedJson::parse(request.body).dump();
    m_store.PutAdSettings(gameId, text);
    ReplyJson(response, 200, text);
}

void AdminApi::Overview(const httplib::Request& request, httplib::Response& response) const {
    const std::string gameId = request.matches[1];
    if (!KnownGame(gameId, response)) return;
    const UnixSeconds now = Now();
    // Whole UTC days since the epoch. With now = 1000000000, today is 11574, the first day is
    // 11574 - 13 = 11561, and players count as active from second 999999880.
    const std::int64_t today = now / 86400;
    const GameOverview overview = m_store.Overview(gameId, today - (kOverviewDays - 1), now - kActiveSeconds);
    // A day number times 86400 is that day's midnight in UTC, and the first ten characters of the
    // formatted time keep just the date.
    OrderedJson connections = OrderedJson::array();
    for (const DayCount& day : overview.connectionsPerDay)
        connections.push_back({{"day", FormatUtcTime(day.day * 86400).substr(0, 10)}, {"count", day.count}});
    OrderedJson devices = OrderedJson::array();
    for (const auto& [os, count] : overview.devicesByOs) devices.push_back({{"operatingSystem", os}, {"count", count}});
    // For ad views, kind holds the ad identifier, so one day can appear several times, once for
    // each ad.
    OrderedJson views = OrderedJson::array();
    for (const DayCount& day : overview.adViewsPerDay)
        views.push_back({{"day", FormatUtcTime(day.day * 86400).substr(0, 10)}, {"adIdentifier", day.kind},
                         {"count", day.count}});
    // The arrays hold only the entries the store returned; firstDay and days give the full range,
    // so a reader can tell which days have no entry.
    const OrderedJson reply{{"firstDay", FormatUtcTime((today - (kOverviewDays - 1)) * 86400).substr(0, 10)},
                            {"days", kOverviewDays},
                            {"connectionsPerDay", std::move(connections)},
                            {"activePlayers", overview.activePlayers},
                            {"devicesByOs", std::move(devices)},
                            {"adViewsPerDay", std::move(views)}};
    ReplyJson(response, 200, reply.dump());
}

} // namespace Fernix::WebService
