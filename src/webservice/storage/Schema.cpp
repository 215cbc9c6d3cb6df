/*
 * Holds the SQL that builds the tables of both engines, step by step. Each engine has its own
 * first script, because column types and generated keys differ, and both share the second, which
 * therefore may use only SQL that both accept. A script's place in its array is the version it
 * starts from, and its last statement stores the next one. The engines run the scripts inside
 * their own transaction, so a script must not begin or commit one itself.
 */
#include "webservice/storage/Schema.h"

namespace Fernix::WebService {

namespace {

// Admin sessions for the live-operations page; indexes that answer its overview from the index alone.
constexpr const char* kVersion2 = R"sql(
CREATE TABLE admin_sessions (
    session_hash TEXT PRIMARY KEY,
    csrf_token TEXT NOT NULL,
    expires_at BIGINT NOT NULL);
DROP INDEX ad_views_by_game_time;
CREATE INDEX ad_views_by_game_time_kind ON ad_views (game_id, viewed_at, ad_identifier);
CREATE INDEX connections_by_game_os ON connections (game_id, operating_system);
UPDATE schema_version SET version = 2;
)sql";

// Times are Unix seconds in both engines; flags are 0 or 1.
constexpr const char* kSqlite[] = {
    R"sql(
CREATE TABLE games (
    game_id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    created_at INTEGER NOT NULL);
CREATE TABLE events (
    game_id TEXT NOT NULL REFERENCES games(game_id) ON DELETE CASCADE,
    identifier TEXT NOT NULL,
    active INTEGER NOT NULL,
    starts_at INTEGER,
    ends_at INTEGER,
    PRIMARY KEY (game_id, identifier));
CREATE TABLE ad_settings (
    game_id TEXT PRIMARY KEY REFERENCES games(game_id) ON DELETE CASCADE,
    settings TEXT NOT NULL);
CREATE TABLE connections (
    connection_id TEXT PRIMARY KEY,
    game_id TEXT NOT NULL REFERENCES games(game_id) ON DELETE CASCADE,
    client_address TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    last_seen_at INTEGER NOT NULL,
    window_start INTEGER NOT NULL,
    window_requests INTEGER NOT NULL,
    user_id TEXT,
    operating_system TEXT,
    memory INTEGER,
    unique_id TEXT);
CREATE INDEX connections_by_game_created ON connections (game_id, created_at);
CREATE INDEX connections_by_game_seen ON connections (game_id, last_seen_at);
CREATE TABLE ad_views (
    id INTEGER PRIMARY KEY,
    connection_id TEXT NOT NULL,
    game_id TEXT NOT NULL REFERENCES games(game_id) ON DELETE CASCADE,
    ad_id TEXT NOT NULL,
    ad_identifier TEXT NOT NULL,
    viewed_at INTEGER NOT NULL);
CREATE INDEX ad_views_by_game_time ON ad_views (game_id, viewed_at);
UPDATE schema_version SET version = 1;
)sql",
    kVersion2,
};

// Must describe the same tables and columns as kSqlite, since kVersion2 is applied on top of
// either. Times are BIGINT here because PostgreSQL's INTEGER has 32 bits and Unix seconds pass
// 2147483647 in 2038, while SQLite's INTEGER holds 64. The identity column does the work of
// SQLite's INTEGER PRIMARY KEY, which numbers rows by itself. In both, ad_views has no foreign key
// on connection_id, so a view can outlast its connection, but deleting a game removes its views.
constexpr const char* kPostgres[] = {
    R"sql(
CREATE TABLE games (
    game_id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    created_at BIGINT NOT NULL);
CREATE TABLE events (
    game_id TEXT NOT NULL REFERENCES games(game_id) ON DELETE CASCADE,
    identifier TEXT NOT NULL,
    active INTEGER NOT NULL,
    starts_at BIGINT,
    ends_at BIGINT,
    PRIMARY KEY (game_id, identifier));
CREATE TABLE ad_settings (
    game_id TEXT PRIMARY KEY REFERENCES games(game_id) ON DELETE CASCADE,
    settings TEXT NOT NULL);
CREATE TABLE connections (
    connection_id TEXT PRIMARY KEY,
    game_id TEXT NOT NULL REFERENCES games(game_id) ON DELETE CASCADE,
    client_address TEXT NOT NULL,
    created_at BIGINT NOT NULL,
    last_seen_at BIGINT NOT NULL,
    window_start BIGINT NOT NULL,
    window_requests INTEGER NOT NULL,
    user_id TEXT,
    operating_system TEXT,
    memory BIGINT,
    unique_id TEXT);
CREATE INDEX connections_by_game_created ON connections (game_id, created_at);
CREATE INDEX connections_by_game_seen ON connections (game_id, last_seen_at);
CREATE TABLE ad_views (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    connection_id TEXT NOT NULL,
    game_id TEXT NOT NULL REFERENCES games(game_id) ON DELETE CASCADE,
    ad_id TEXT NOT NULL,
    ad_identifier TEXT NOT NULL,
    viewed_at BIGINT NOT NULL);
CREATE INDEX ad_views_by_game_time ON ad_views (game_id, viewed_at);
UPDATE schema_version SET version = 1;
)sql",
    kVersion2,
};

} // namespace

// The span refers to a static array, so it stays valid for the whole program.
std::span<const char* const> SqliteMigrations() { return kSqlite; }
std::span<const char* const> PostgresMigrations() { return kPostgres; }

} // namespace Fernix::WebService
