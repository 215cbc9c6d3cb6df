#pragma once
// Every statement the service runs, written once for both engines ($N placeholders, CAST instead of
// ::, ON CONFLICT and RETURNING, which SQLite and PostgreSQL both understand).

#include "webservice/storage/SqlDatabase.h"

namespace Fernix::WebService::Sql {

inline constexpr SqlStatement kInsertGame{
    1, "INSERT INTO games (game_id, name, created_at) VALUES ($1, $2, $3) "
       "ON CONFLICT (game_id) DO NOTHING RETURNING game_id"};
inline constexpr SqlStatement kListGames{2, "SELECT game_id, name FROM games ORDER BY game_id"};
inline constexpr SqlStatement kGameExists{3, "SELECT 1 FROM games WHERE game_id = $1"};

// The game is checked in the same statement, so an unknown game inserts nothing.
inline constexpr SqlStatement kInsertConnection{
    10, "INSERT INTO connections (connection_id, game_id, client_address, created_at, last_seen_at, window_start, "
        "window_requests) SELECT $1, game_id, $3, CAST($4 AS BIGINT), CAST($4 AS BIGINT), CAST($5 AS BIGINT), 1 "
        "FROM games WHERE game_id = $2 RETURNING connection_id"};
// Counts the request in the connection's current rate window. Read back with kRequestWindow in the same unit
// rather than through RETURNING, which SQLite buffers in a temporary table of its own for every call.
inline constexpr SqlStatement kCountRequest{
    11, "UPDATE connections SET window_requests = CASE WHEN window_start = $2 THEN window_requests + 1 ELSE 1 END, "
        "window_start = $2, last_seen_at = $3 WHERE connection_id = $1"};
// The requests counted in the window and the game; no row proves the connection unknown.
inline constexpr SqlStatement kRequestWindow{
    13, "SELECT window_requests, game_id FROM connections WHERE connection_id = $1"};
inline constexpr SqlStatement kSetDevice{
    12, "UPDATE connections SET operating_system = $2, memory = $3, unique_id = $4 WHERE connection_id = $1"};
inline constexpr SqlStatement kInsertAdView{
    14, "INSERT INTO ad_views (connection_id, game_id, ad_id, ad_identifier, viewed_at) VALUES ($1, $2, $3, $4, $5)"};
// After kCountRequest in one unit: each changes only a known connection still within its rate.
inline constexpr SqlStatement kSetDeviceWithinRate{
    16, "UPDATE connections SET operating_system = $2, memory = $3, unique_id = $4 "
        "WHERE connection_id = $1 AND window_requests <= $5"};
inline constexpr SqlStatement kSetUserWithinRate{
    17, "UPDATE connections SET user_id = $2 WHERE connection_id = $1 AND window_requests <= $3"};
inline constexpr SqlStatement kInsertAdViewWithinRate{
    15, "INSERT INTO ad_views (connection_id, game_id, ad_id, ad_identifier, viewed_at) "
        "SELECT connection_id, game_id, $2, $3, CAST($4 AS BIGINT) FROM connections "
        "WHERE connection_id = $1 AND window_requests <= $5"};

inline constexpr SqlStatement kActiveEvents{
    20, "SELECT identifier FROM events WHERE game_id = $1 AND active = 1 "
        "AND (starts_at IS NULL OR starts_at <= $2) AND (ends_at IS NULL OR ends_at > $2) ORDER BY identifier"};
inline constexpr SqlStatement kListEvents{
    21, "SELECT identifier, active, starts_at, ends_at FROM events WHERE game_id = $1 ORDER BY identifier"};
inline constexpr SqlStatement kInsertEvent{
    22, "INSERT INTO events (game_id, identifier, active, starts_at, ends_at) VALUES ($1, $2, $3, $4, $5) "
        "ON CONFLICT (game_id, identifier) DO NOTHING RETURNING identifier"};
inline constexpr SqlStatement kUpdateEvent{
    23, "UPDATE events SET active = $3, starts_at = $4, ends_at = $5 WHERE game_id = $1 AND identifier = $2 "
        "RETURNING identifier"};
inline constexpr SqlStatement kDeleteEvent{
    24, "DELETE FROM events WHERE game_id = $1 AND identifier = $2 RETURNING identifier"};

inline constexpr SqlStatement kAdSettings{30, "SELECT settings FROM ad_settings WHERE game_id = $1"};
inline constexpr SqlStatement kPutAdSettings{
    31, "INSERT INTO ad_settings (game_id, settings) VALUES ($1, $2) "
        "ON CONFLICT (game_id) DO UPDATE SET settings = excluded.settings"};

// The overview of the live-operations page; each is answered from an index of the game's rows.
inline constexpr SqlStatement kConnectionsPerDay{
    40, "SELECT created_at / 86400, COUNT(*) FROM connections WHERE game_id = $1 AND created_at >= $2 "
        "GROUP BY created_at / 86400 ORDER BY 1"};
inline constexpr SqlStatement kActivePlayers{
    41, "SELECT COUNT(*) FROM connections WHERE game_id = $1 AND last_seen_at >= $2"};
inline constexpr SqlStatement kDevicesByOs{
    42, "SELECT operating_system, COUNT(*) FROM connections WHERE game_id = $1 AND operating_system IS NOT NULL "
        "GROUP BY operating_system ORDER BY 2 DESC, 1 LIMIT 20"};
inline constexpr SqlStatement kAdViewsPerDay{
    43, "SELECT viewed_at / 86400, ad_identifier, COUNT(*) FROM ad_views WHERE game_id = $1 AND viewed_at >= $2 "
        "GROUP BY viewed_at / 86400, ad_identifier ORDER BY 1, 2"};

// Sessions are found by a digest of their token, so the table alone opens no session.
inline constexpr SqlStatement kInsertSession{
    50, "INSERT INTO admin_sessions (session_hash, csrf_token, expires_at) VALUES ($1, $2, $3)"};
inline constexpr SqlStatement kFindSession{
    51, "SELECT csrf_token FROM admin_sessions WHERE session_hash = $1 AND expires_at > $2"};
inline constexpr SqlStatement kDeleteSession{52, "DELETE FROM admin_sessions WHERE session_hash = $1"};
inline constexpr SqlStatement kDeleteExpiredSessions{53, "DELETE FROM admin_sessions WHERE expires_at <= $1"};

} // namespace Fernix::WebService::Sql
