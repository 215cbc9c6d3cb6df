// What the live-operations page costs to load on the embedded engine, SQLite, with 100,000 ad
// views and 20,000 connections of the last 14 days: its static files and the three JSON calls it
// makes for a game (overview, events, ad settings), and the overview alone.

#include "webservice/ServiceHost.h"
#include "webservice/WebService.h"
#include "webservice/storage/SqlDatabase.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>

namespace {

using namespace Fernix::WebService;

constexpr const char* kGame = "bench-game";

// Rows written by one statement each: the service's own inserts would take a minute.
constexpr SqlStatement kFillConnections{
    3001, "INSERT INTO connections (connection_id, game_id, client_address, created_at, last_seen_at, window_start, "
          "window_requests, operating_system, memory, unique_id) "
          "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 19999) "
          "SELECT printf('%032d', i), $1, '127.0.0.1', $2 - i * 60, $2 - i * 60, 0, 1, "
          "CASE i % 4 WHEN 0 THEN 'Windows 11' WHEN 1 THEN 'macOS 14' ELSE 'Debian GNU/Linux 12' END, 4096, 'd' FROM n"};
// The ids are padded as in the connections table, so i % 20000 gives each of the 20,000
// connections five views. Views lie 12 seconds apart: the last is 99,999 * 12 = 1,199,988 seconds
// old, just under 14 days, as are the connections at one a minute.
constexpr SqlStatement kFillAdViews{
    3002, "INSERT INTO ad_views (connection_id, game_id, ad_id, ad_identifier, viewed_at) "
          "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
          "SELECT printf('%032d', i % 20000), $1, 'Android_ad', "
          "CASE i % 3 WHEN 0 THEN 'banner' WHEN 1 THEN 'interstitial' ELSE 'rewarded' END, $2 - i * 12 FROM n"};

class PageService {
public:
    PageService() {
        const auto file = std::filesystem::temp_directory_path() / "fernix-page-bench.db";
        // SQLite keeps its write-ahead log and shared memory beside the database, so all three
        // files go; the fill then starts from an empty database.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
        ServiceSettings settings;
        settings.admin = AdminCredentials{"studio", "bench"};
        auto database = OpenDatabase("sqlite:" + file.string());
        // Whole seconds, the unit in which the fill statements step back from now.
        const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        // Taken before the move below, which leaves `database` empty. The object itself stays
        // where it is, so the pointer remains good as long as the service keeps it.
        m_databaseView = database.get();
        m_service = std::make_unique<WebService>(std::move(database), settings);
        m_service->Data().CreateGame(kGame, kGame, now);
        m_service->Data().PutAdSettings(kGame, R"({"unityAds":{"rewarded":"rewardedVideo"}})");
        // Bound in order as $1 (the game) and $2 (now); both statements take the same pair.
        const SqlValue fill[] = {std::string(kGame), now};
        Database().Run(kFillConnections, fill);
        Database().Run(kFillAdViews, fill);
        // Port 0 lets the system choose a free port, so clients must ask Origin() for the address.
        // The host comes last, once all rows are in place.
        m_host = std::make_unique<ServiceHost>(*m_service, "127.0.0.1", 0);
    }
    std::string Origin() const { return m_host->Origin(); }

private:
    SqlDatabase& Database() { return *m_databaseView; }

    // The host is built on a reference to the service, so it is declared after it and destroyed
    // first.
    std::unique_ptr<WebService> m_service;
    std::unique_ptr<ServiceHost> m_host;
    SqlDatabase* m_databaseView = nullptr;
};

// Built on the first call and shared by both benchmarks, however often the library reruns them.
// AdminClient makes that call before the timed loop, so the fill is not measured.
PageService& Service() {
    static PageService service;
    return service;
}

httplib::Client AdminClient() {
    httplib::Client client(Service().Origin());
    // Must match the admin credentials set in PageService, or the admin calls fail.
    client.set_basic_auth("studio", "bench");
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    return client;
}

void Get(httplib::Client& client, const std::string& path, benchmark::State& state) {
    const auto result = client.Get(path.c_str());
    // An empty result means no response came at all. The error marks the run as failed but does
    // not leave the caller's loop.
    if (!result || result->status != 200) state.SkipWithError(("GET " + path + " failed").c_str());
}

void AdminPageLoad(benchmark::State& state) {
    auto client = AdminClient();
    const std::string game = std::string("/api/admin/games/") + kGame;
    // One iteration is eight requests in sequence on one client: four static files, the list of
    // games, then the three calls for this game.
    for (auto _ : state)
        for (const std::string& path : {std::string("/admin/"), std::string("/admin/style.css"),
                                        std::string("/admin/vendor/chart.umd.js"), std::string("/admin/app.js"),
                                        std::string("/api/admin/games"), game + "/overview", game + "/events",
                                        game + "/adsettings"})
            Get(client, path, state);
}

void AdminOverview(benchmark::State& state) {
    auto client = AdminClient();
    for (auto _ : state) Get(client, std::string("/api/admin/games/") + kGame + "/overview", state);
}

} // namespace

// Wall-clock time, because this thread mostly waits for the server and its own CPU time would miss
// that work.
BENCHMARK(AdminPageLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AdminOverview)->Unit(benchmark::kMillisecond)->UseRealTime();
