/*
 * Turns calls about games, connections, events, ad settings and admin sessions into parameterised
 * statements, and the rows that come back into records. Parameters are bound by position, so their
 * order must match the $N of the statement. Values return as optional text, and small helpers
 * convert them and settle what NULL becomes. Work that needs one statement goes through Run, while
 * starting or touching a connection sends several as one unit through RunTogether and picks
 * results by their index. Whether a row came back, more than any separate lookup, tells callers
 * that something was inserted, changed or found.
 */
#include "webservice/storage/Store.h"

#include "webservice/storage/Statements.h"

namespace Fernix::WebService {

namespace {

// An absent time is bound as NULL, which kActiveEvents reads as an open start or end.
SqlValue Optional(const std::optional<UnixSeconds>& value) {
    return value ? SqlValue(*value) : SqlValue(std::monostate{});
}

// Keeps NULL apart from 0, unlike Number; text that is not a number makes stoll throw.
std::optional<UnixSeconds> OptionalNumber(const std::optional<std::string>& text) {
    return text ? std::optional<UnixSeconds>(std::stoll(*text)) : std::nullopt;
}

std::int64_t Number(const std::optional<std::string>& text) { return text ? std::stoll(*text) : 0; }

// The rows of kRequestWindow.
std::optional<ConnectionTouch> ReadTouch(const std::vector<SqlRow>& rows) {
    // The update before it matched nothing either, so no request was counted.
    if (rows.empty()) return std::nullopt;
    // The columns arrive as count, then game, the reverse of the struct's fields.
    return ConnectionTouch{rows[0][1].value_or(""), std::stoi(rows[0][0].value_or("0"))};
}

} // namespace

// On a conflict DO NOTHING leaves RETURNING without a row, so an existing game keeps its name and
// yields false.
bool Store::CreateGame(const std::string& gameId, const std::string& name, UnixSeconds now) const {
    return !Run(Sql::kInsertGame, {gameId, name, now}).empty();
}

bool Store::GameExists(const std::string& gameId) const { return !Run(Sql::kGameExists, {gameId}).empty(); }

std::vector<GameRecord> Store::Games() const {
    std::vector<GameRecord> games;
    for (const SqlRow& row : Run(Sql::kListGames, {})) games.push_back({row[0].value_or(""), row[1].value_or("")});
    return games;
}

std::optional<GameDataRecord> Store::CreateConnection(const std::string& connectionId, const std::string& gameId,
                                                      const std::string& clientAddress, UnixSeconds now,
                                                      UnixSeconds window) const {
    // `now` fills both created_at and last_seen_at, and the insert sets window_requests to 1, so
    // creating the connection is itself the first request of `window`.
    const SqlValue insert[]{connectionId, gameId, clientAddress, now, window};
    const SqlValue events[]{gameId, now};
    const SqlValue settings[]{gameId};
    const SqlCall calls[]{{Sql::kInsertConnection, insert}, {Sql::kActiveEvents, events}, {Sql::kAdSettings, settings}};
    const auto results = m_db.RunTogether(calls);
    // The other two queries have run by now; for an unknown game their rows are dropped.
    if (results[0].empty()) return std::nullopt;
    GameDataRecord data;
    for (const SqlRow& row : results[1]) data.activeEvents.push_back(row[0].value_or(""));
    if (!results[2].empty()) data.adSettings = results[2][0][0];
    return data;
}

std::optional<ConnectionTouch> Store::TouchConnection(const std::string& connectionId, UnixSeconds window,
                                                      UnixSeconds now) const {
    return TouchThen(connectionId, window, now, {});
}

// The order matters: the count comes first, so that the read at index 1 includes this request and
// the statements in `then` test the updated window_requests. A stored window of 60 with 4 requests
// becomes 5 when `window` is 60, but restarts at 1 when it is 120.
std::optional<ConnectionTouch> Store::TouchThen(const std::string& connectionId, UnixSeconds window,
                                                UnixSeconds now, std::span<const SqlCall> then) const {
    const SqlValue count[]{connectionId, window, now};
    const SqlValue id[]{connectionId};
    std::vector<SqlCall> calls{{Sql::kCountRequest, count}, {Sql::kRequestWindow, id}};
    for (const SqlCall& call : then) calls.push_back(call);
    return ReadTouch(m_db.RunTogether(calls)[1]);
}

// The result does not say directly whether the device was stored; the caller compares
// requestsInWindow with the limit. With mostRequests 5, the fifth request returns 5 and stores it,
// the sixth returns 6 and leaves the row's device as it was.
std::optional<ConnectionTouch> Store::TouchConnectionAndSetDevice(const std::string& connectionId,
                                                                  const DeviceRecord& device, UnixSeconds window,
                                                                  UnixSeconds now, int mostRequests) const {
    const SqlValue set[]{connectionId, device.operatingSystem, device.memory, device.uniqueId,
                         std::int64_t{mostRequests}};
    const SqlCall then{Sql::kSetDeviceWithinRate, set};
    return TouchThen(connectionId, window, now, std::span(&then, 1));
}

std::optional<ConnectionTouch> Store::TouchConnectionAndSetUser(const std::string& connectionId,
                                                                const std::string& userId, UnixSeconds window,
                                                                UnixSeconds now, int mostRequests) const {
    const SqlValue set[]{connectionId, userId, std::int64_t{mostRequests}};
    const SqlCall then{Sql::kSetUserWithinRate, set};
    return TouchThen(connectionId, window, now, std::span(&then, 1));
}

// The view's game is copied from the connection's row, so it cannot differ from the connection's
// own.
std::optional<ConnectionTouch> Store::TouchConnectionAndAddAdView(const std::string& connectionId,
                                                                  const std::string& adId,
                                                                  const std::string& adIdentifier, UnixSeconds window,
                                                                  UnixSeconds now, int mostRequests) const {
    const SqlValue view[]{connectionId, adId, adIdentifier, now, std::int64_t{mostRequests}};
    const SqlCall then{Sql::kInsertAdViewWithinRate, view};
    return TouchThen(connectionId, window, now, std::span(&then, 1));
}

// Applies no rate limit and counts no request; an unknown connection changes nothing and is not
// reported.
void Store::SetDevice(const std::string& connectionId, const DeviceRecord& device) const {
    Run(Sql::kSetDevice, {connectionId, device.operatingSystem, device.memory, device.uniqueId});
}

void Store::AddAdView(const std::string& connectionId, const std::string& gameId, const std::string& adId,
                      const std::string& adIdentifier, UnixSeconds now) const {
    Run(Sql::kInsertAdView, {connectionId, gameId, adId, adIdentifier, now});
}

std::vector<EventRecord> Store::Events(const std::string& gameId) const {
    std::vector<EventRecord> events;
    // The flag is written as integer 1 or 0 and read back as text, hence the comparison with "1".
    for (const SqlRow& row : Run(Sql::kListEvents, {gameId}))
        events.push_back({row[0].value_or(""), row[1] == "1", OptionalNumber(row[2]), OptionalNumber(row[3])});
    return events;
}

bool Store::CreateEvent(const std::string& gameId, const EventRecord& event) const {
    return !Run(Sql::kInsertEvent, {gameId, event.identifier, std::int64_t{event.active},
                                    Optional(event.startsAt), Optional(event.endsAt)})
                .empty();
}

// Replaces the flag and both times together: a time missing from `event` clears the stored one.
bool Store::UpdateEvent(const std::string& gameId, const EventRecord& event) const {
    return !Run(Sql::kUpdateEvent, {gameId, event.identifier, std::int64_t{event.active},
                                    Optional(event.startsAt), Optional(event.endsAt)})
                .empty();
}

bool Store::DeleteEvent(const std::string& gameId, const std::string& identifier) const {
    return !Run(Sql::kDeleteEvent, {gameId, identifier}).empty();
}

std::optional<std::string> Store::AdSettings(const std::string& gameId) const {
    const auto rows = Run(Sql::kAdSettings, {gameId});
    return rows.empty() ? std::nullopt : rows[0][0];
}

void Store::PutAdSettings(const std::string& gameId, const std::string& settingsJson) const {
    Run(Sql::kPutAdSettings, {gameId, settingsJson});
}

// The day is scaled to seconds so the range starts at midnight UTC: day 20000 gives 1728000000,
// and a row at 1728003600 divides back to 20000. Days without rows are absent from the lists, not
// zero. The four queries run separately, so their figures may reflect slightly different moments.
GameOverview Store::Overview(const std::string& gameId, std::int64_t firstDay, UnixSeconds activeSince) const {
    const UnixSeconds since = firstDay * 86400;
    GameOverview overview;
    for (const SqlRow& row : Run(Sql::kConnectionsPerDay, {gameId, since}))
        overview.connectionsPerDay.push_back({Number(row[0]), {}, Number(row[1])});
    // COUNT without GROUP BY gives one row even when nothing matches, so at(0) finds it.
    overview.activePlayers = Number(Run(Sql::kActivePlayers, {gameId, activeSince}).at(0)[0]);
    for (const SqlRow& row : Run(Sql::kDevicesByOs, {gameId}))
        overview.devicesByOs.emplace_back(row[0].value_or(""), Number(row[1]));
    for (const SqlRow& row : Run(Sql::kAdViewsPerDay, {gameId, since}))
        overview.adViewsPerDay.push_back({Number(row[0]), row[1].value_or(""), Number(row[2])});
    return overview;
}

void Store::CreateSession(const std::string& tokenDigest, const std::string& csrfToken, UnixSeconds expiresAt,
                          UnixSeconds now) const {
    // Uses the complement of the test in SessionCsrf: a session expiring at 500 is found at 499,
    // and at 500 is no longer found and may be deleted.
    Run(Sql::kDeleteExpiredSessions, {now});
    Run(Sql::kInsertSession, {tokenDigest, csrfToken, expiresAt});
}

std::optional<std::string> Store::SessionCsrf(const std::string& tokenDigest, UnixSeconds now) const {
    const auto rows = Run(Sql::kFindSession, {tokenDigest, now});
    return rows.empty() ? std::nullopt : rows[0][0];
}

void Store::DeleteSession(const std::string& tokenDigest) const { Run(Sql::kDeleteSession, {tokenDigest}); }

} // namespace Fernix::WebService
