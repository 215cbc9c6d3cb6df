#include "webservice/AdminApi.h"

#include "webservice/AdminCredentials.h"
#include "webservice/AdminValues.h"
#include "webservice/HttpReplies.h"

#include <httplib.h>

#include <chrono>

namespace Fernix::WebService {

namespace {

const std::string kGamePath = std::string("/api/admin/games/") + kNamePattern;
const std::string kEventPath = kGamePath + "/events/" + kNamePattern;

UnixSeconds Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

AdminApi::AdminApi(const Store& store, std::optional<AdminCredentials> credentials)
    : m_store(store), m_credentials(std::move(credentials)) {}

void AdminApi::Mount(httplib::Server& server) {
    using httplib::Request;
    using httplib::Response;
    using Method = void (AdminApi::*)(const Request&, Response&) const;
    const auto guarded = [this](Method method) {
        return [this, method](const Request& request, Response& response) {
            if (Admit(request, response)) (this->*method)(request, response);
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
}

bool AdminApi::Admit(const httplib::Request& request, httplib::Response& response) const {
    if (!m_credentials) {
        ReplyError(response, 403,
                   "the admin API is off: set FERNIX_ADMIN_USER and FERNIX_ADMIN_PASSWORD (or give an admin "
                   "credentials file) and restart the service");
        return false;
    }
    const auto presented = DecodeBasicAuthorization(request.get_header_value("Authorization"));
    if (presented && CredentialsMatch(*m_credentials, *presented)) return true;
    response.set_header("WWW-Authenticate", "Basic realm=\"fernix-admin\", charset=\"UTF-8\"");
    ReplyError(response, 401, "admin credentials required");
    return false;
}

bool AdminApi::KnownGame(const std::string& gameId, httplib::Response& response) const {
    if (m_store.GameExists(gameId)) return true;
    ReplyError(response, 404, "unknown game");
    return false;
}

void AdminApi::ListGames(const httplib::Request&, httplib::Response& response) const {
    OrderedJson games = OrderedJson::array();
    for (const GameRecord& game : m_store.Games()) games.push_back({{"gameId", game.gameId}, {"name", game.name}});
    ReplyJson(response, 200, games.dump());
}

void AdminApi::CreateGame(const httplib::Request& request, httplib::Response& response) const {
    const auto body = ParseObject(request.body);
    const auto gameId = body ? StringMember(*body, "gameId", 128) : std::nullopt;
    if (!gameId || !IsName(*gameId)) return ReplyError(response, 400, "gameId must be 1 to 128 of A-Z a-z 0-9 . _ -");
    const auto name = body->contains("name") ? StringMember(*body, "name", 200) : gameId;
    if (!name) return ReplyError(response, 400, "name must be a string of 1 to 200 bytes");
    if (!m_store.CreateGame(*gameId, *name, Now())) return ReplyError(response, 409, "the game exists already");
    ReplyJson(response, 201, OrderedJson{{"gameId", *gameId}, {"name", *name}}.dump());
}

void AdminApi::ListEvents(const httplib::Request& request, httplib::Response& response) const {
    const std::string gameId = request.matches[1];
    if (!KnownGame(gameId, response)) return;
    OrderedJson events = OrderedJson::array();
    for (const EventRecord& event : m_store.Events(gameId)) events.push_back(EventJson(event));
    ReplyJson(response, 200, events.dump());
}

void AdminApi::CreateEvent(const httplib::Request& request, httplib::Response& response) const {
    const std::string gameId = request.matches[1];
    const auto body = ParseObject(request.body);
    if (!body) return ReplyError(response, 400, "the body must be a JSON object");
    const EventOrError read = ReadEvent(*body, std::nullopt);
    if (!read.event) return ReplyError(response, 400, read.error);
    if (!KnownGame(gameId, response)) return;
    if (!m_store.CreateEvent(gameId, *read.event)) return ReplyError(response, 409, "the event exists already");
    ReplyJson(response, 201, EventJson(*read.event).dump());
}

void AdminApi::UpdateEvent(const httplib::Request& request, httplib::Response& response) const {
    const auto body = ParseObject(request.body);
    if (!body || !body->contains("active")) return ReplyError(response, 400, "the body must be a JSON object with active");
    const EventOrError read = ReadEvent(*body, request.matches[2].str());
    if (!read.event) return ReplyError(response, 400, read.error);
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
    ReplyJson(response, 200, m_store.AdSettings(gameId).value_or("{}"));
}

void AdminApi::PutAdSettings(const httplib::Request& request, httplib::Response& response) const {
    const std::string gameId = request.matches[1];
    const Json settings = Json::parse(request.body, nullptr, false);
    if (settings.is_discarded()) return ReplyError(response, 400, "the body must be JSON");
    if (const std::string error = AdSettingsError(settings); !error.empty()) return ReplyError(response, 400, error);
    if (!KnownGame(gameId, response)) return;
    const std::string text = OrderedJson::parse(request.body).dump();
    m_store.PutAdSettings(gameId, text);
    ReplyJson(response, 200, text);
}

} // namespace Fernix::WebService
