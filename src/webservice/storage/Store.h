#pragma once
// The service's data, in whichever database engine it was given: games, their remote events and
// ad settings, connections with their device and user, ad views. Holds no state of its own.

#include "webservice/storage/SqlDatabase.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace Fernix::WebService {

using UnixSeconds = std::int64_t;

struct GameRecord {
    std::string gameId;
    std::string name;
};

// Active between startsAt (inclusive) and endsAt (exclusive); a missing end is open.
struct EventRecord {
    std::string identifier;
    bool active = false;
    std::optional<UnixSeconds> startsAt;
    std::optional<UnixSeconds> endsAt;
};

struct DeviceRecord {
    std::string operatingSystem;
    std::int64_t memory = 0;
    std::string uniqueId;
};

struct ConnectionTouch {
    std::string gameId;
    int requestsInWindow = 0;
};

// What a new connection is told about its game.
struct GameDataRecord {
    std::vector<std::string> activeEvents; // switched on with a window holding the connection's start
    std::optional<std::string> adSettings; // the JSON text last stored, if any
};

struct DayCount {
    std::int64_t day = 0; // days since 1970-01-01 (UTC)
    std::string kind;     // the ad identifier, for ad views
    std::int64_t count = 0;
};

struct GameOverview {
    std::vector<DayCount> connectionsPerDay;
    std::int64_t activePlayers = 0;
    std::vector<std::pair<std::string, std::int64_t>> devicesByOs;
    std::vector<DayCount> adViewsPerDay;
};

class Store {
public:
    explicit Store(SqlDatabase& database) : m_db(database) {}

    // False when a game with that id exists already.
    bool CreateGame(const std::string& gameId, const std::string& name, UnixSeconds now) const;
    bool GameExists(const std::string& gameId) const;
    std::vector<GameRecord> Games() const;

    // The game's data, or nothing (and nothing stored) when the game is unknown.
    std::optional<GameDataRecord> CreateConnection(const std::string& connectionId, const std::string& gameId,
                                                   const std::string& clientAddress, UnixSeconds now,
                                                   UnixSeconds window) const;
    // Counts one request in `window` and marks the connection seen; nothing for an unknown id.
    std::optional<ConnectionTouch> TouchConnection(const std::string& connectionId, UnixSeconds window,
                                                   UnixSeconds now) const;
    void SetDevice(const std::string& connectionId, const DeviceRecord& device) const;
    // TouchConnection and, in the same unit while the connection has at most `mostRequests` in the window,
    // the change named.
    std::optional<ConnectionTouch> TouchConnectionAndSetDevice(const std::string& connectionId,
                                                               const DeviceRecord& device, UnixSeconds window,
                                                               UnixSeconds now, int mostRequests) const;
    std::optional<ConnectionTouch> TouchConnectionAndSetUser(const std::string& connectionId,
                                                             const std::string& userId, UnixSeconds window,
                                                             UnixSeconds now, int mostRequests) const;
    std::optional<ConnectionTouch> TouchConnectionAndAddAdView(const std::string& connectionId, const std::string& adId,
                                                               const std::string& adIdentifier, UnixSeconds window,
                                                               UnixSeconds now, int mostRequests) const;
    void AddAdView(const std::string& connectionId, const std::string& gameId, const std::string& adId,
                   const std::string& adIdentifier, UnixSeconds now) const;

    std::vector<EventRecord> Events(const std::string& gameId) const;
    // False when the game has an event with that identifier already.
    bool CreateEvent(const std::string& gameId, const EventRecord& event) const;
    // False when there is no such event.
    bool UpdateEvent(const std::string& gameId, const EventRecord& event) const;
    bool DeleteEvent(const std::string& gameId, const std::string& identifier) const;

    // The JSON text last stored, if any.
    std::optional<std::string> AdSettings(const std::string& gameId) const;
    void PutAdSettings(const std::string& gameId, const std::string& settingsJson) const;

    // Connections and ad views from day `firstDay` on; players seen at `activeSince` or later.
    GameOverview Overview(const std::string& gameId, std::int64_t firstDay, UnixSeconds activeSince) const;

    // Admin sessions by the digest of their token; expired ones are dropped when a new one starts.
    void CreateSession(const std::string& tokenDigest, const std::string& csrfToken, UnixSeconds expiresAt,
                       UnixSeconds now) const;
    // The session's CSRF token, if the session exists and has not expired.
    std::optional<std::string> SessionCsrf(const std::string& tokenDigest, UnixSeconds now) const;
    void DeleteSession(const std::string& tokenDigest) const;

private:
    std::vector<SqlRow> Run(const SqlStatement& statement, std::initializer_list<SqlValue> parameters) const {
        return m_db.Run(statement, std::span<const SqlValue>(parameters.begin(), parameters.size()));
    }

    // Counts the request, then runs `then` in the same unit.
    std::optional<ConnectionTouch> TouchThen(const std::string& connectionId, UnixSeconds window, UnixSeconds now,
                                             std::span<const SqlCall> then) const;

    SqlDatabase& m_db;
};

} // namespace Fernix::WebService
