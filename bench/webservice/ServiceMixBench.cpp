// Requests per second and p99 latency of the game's connection + ping + ad-view mix, with 1, 16
// and 64 concurrent keep-alive clients on loopback, for the service on SQLite and on PostgreSQL,
// beside a bare cpp-httplib server that answers {} to the same three requests.
//   build/bench/bench/webservice/webservice_bench

#include "webservice/ListenBacklog.h"
#include "webservice/ServiceHost.h"
#include "webservice/WebService.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

extern char** environ;

namespace {

using namespace Fernix::WebService;
using Clock = std::chrono::steady_clock;

constexpr const char* kGame = "bench-game";
// A cpp-httplib worker stays with a keep-alive connection while it is open, so fewer threads than
// the largest client count would leave clients queuing.
constexpr int kThreads = 64;          // one per client, for every server alike
// The division drops the remainder: 16 clients run 75 mixes each, 1200 in all, but 64 clients run
// 18 each, 1152 in all.
constexpr int kMixesPerRound = 1200;  // split over the clients

// A server on loopback.
class Target {
public:
    // MakeTarget hands targets out as Target pointers, so deleting one must reach the derived
    // destructor that shuts its server down.
    virtual ~Target() = default;
    virtual std::string Origin() const = 0;
};

class BareTarget final : public Target {
public:
    // The same socket settings as the service's, so the comparison measures the handlers.
    BareTarget() : m_backlog(m_server) {
        m_server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        m_server.set_tcp_nodelay(true);
        // A lone client sends 3600 requests a round and so has to reconnect along the way; with 16
        // clients each sends only 225.
        m_server.set_keep_alive_max_count(1000); // as the service does
        const auto empty = [](const httplib::Request&, httplib::Response& response) {
            response.set_content("{}", "application/json");
        };
        // The pattern matches every path, so the mix gets its 200 even where the connection id is
        // empty.
        m_server.Post(".*", empty);
        m_server.Get(".*", empty);
        // The port is known as soon as the bind returns, before the thread starts accepting. The
        // wait below lasts until the server runs, so neither a client nor the destructor's stop()
        // can come too early.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_backlog.Widen();
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~BareTarget() override {
        // stop() makes listen_after_bind return, which lets the join finish; destroying a thread
        // still joinable would end the program.
        m_server.stop();
        m_thread.join();
    }
    std::string Origin() const override { return "http://127.0.0.1:" + std::to_string(m_port); }

private:
    httplib::Server m_server;
    ListenBacklog m_backlog;
    int m_port = 0;
    std::thread m_thread;
};

class ServiceTarget final : public Target {
public:
    explicit ServiceTarget(const std::string& database) {
        ServiceSettings settings;
        settings.limits.threads = kThreads;
        // About a thousand million a minute, out of reach of any round. All clients share the
        // loopback address, so ordinary limits could turn requests away and the run would measure
        // refusals.
        settings.limits.requestsPerConnectionPerMinute = 1 << 30;
        settings.limits.connectionsPerAddressPerMinute = 1 << 30;
        DatabaseOptions options;
        // As many database connections as worker threads, so no worker need wait for another's.
        options.maxConnections = kThreads;
        m_service = std::make_unique<WebService>(OpenDatabase(database, options), settings);
        // The game has to exist before the host takes requests, since every mix opens with a
        // connection to it.
        m_service->Data().CreateGame(kGame, kGame, 0);
        m_host = std::make_unique<ServiceHost>(*m_service, "127.0.0.1", 0);
    }
    std::string Origin() const override { return m_host->Origin(); }

private:
    std::unique_ptr<WebService> m_service;
    std::unique_ptr<ServiceHost> m_host;
};

// Runs a program to its end and returns its exit code, or -1 if it could not be spawned or did not
// exit normally. The first argument must be a path, as posix_spawn does not search PATH. argv
// points into the strings of `arguments`, which therefore must not change before the spawn.
int RunScript(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A throw-away PostgreSQL cluster for the run, started by the tests' own script.
class PostgresCluster {
public:
    PostgresCluster() {
        // Exit code 0 alone is not taken as success: the server's pid file must be there too.
        // Otherwise m_database stays empty and MakeTarget reports a skip. A host that begins with
        // a slash makes libpq use the Unix socket in that directory.
        if (RunScript({FERNIX_POSTGRES_SCRIPT, "start", m_dir, "54330"}) == 0 &&
            std::filesystem::exists(m_dir + "/postmaster.pid"))
            m_database = "host=" + m_dir + " port=54330 user=fernix dbname=postgres";
    }
    ~PostgresCluster() { RunScript({FERNIX_POSTGRES_SCRIPT, "stop", m_dir}); }
    const std::string& Database() const { return m_database; } // empty when PostgreSQL is not installed

private:
    const std::string m_dir = "/tmp/fernix-bench-postgres";
    std::string m_database;
};

// Backend 0 is the bare server, 1 SQLite and 2 PostgreSQL. A null result comes with its reason in
// `skip`. The SQLite files are deleted on each call, so every run starts empty.
std::unique_ptr<Target> MakeTarget(int backend, std::string& skip) {
    static const std::filesystem::path sqliteFile = std::filesystem::temp_directory_path() / "fernix-bench.db";
    if (backend == 0) return std::make_unique<BareTarget>();
    if (backend == 1) {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(sqliteFile.string() + suffix);
        return std::make_unique<ServiceTarget>("sqlite:" + sqliteFile.string());
    }
    // Started when backend 2 is first asked for, kept for the other client counts, and stopped at
    // program exit.
    static PostgresCluster cluster;
    if (cluster.Database().empty()) skip = "PostgreSQL server binaries not installed";
    return cluster.Database().empty() ? nullptr : std::make_unique<ServiceTarget>(cluster.Database());
}

// One client's share of a round: each mix is connect, ping, ad view on one keep-alive connection.
void RunClient(const std::string& origin, int mixes, std::vector<double>& latencies, int& failures) {
    httplib::Client client(origin);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true); // as curl does
    const std::string connect = nlohmann::json{{"gameId", kGame}}.dump();
    // Failed requests are timed too, so time-outs show up in the p99. The result is returned
    // because the connect reply carries the id the next two requests need.
    const auto timed = [&](auto&& request) {
        const auto start = Clock::now();
        auto result = request();
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!result || result->status != 200) ++failures;
        return result;
    };
    for (int i = 0; i < mixes; ++i) {
        const auto reply = timed([&] { return client.Post("/api/public/connection/new", connect, "application/json"); });
        // With exceptions off, a malformed body yields a discarded value, which is not an object,
        // so the id becomes empty. The bare server's {} ends the same way.
        const auto parsed = nlohmann::json::parse(reply ? reply->body : "{}", nullptr, false);
        const std::string id = parsed.is_object() ? parsed.value("connectionId", "") : "";
        timed([&] {
            return client.Post(("/api/public/connection/" + id + "/ping").c_str(), R"({"pingData": {}})",
                               "application/json");
        });
        timed([&] { return client.Get(("/api/public/viewad/" + id + "/Android_banner/banner").c_str()); });
    }
}

void ServiceMix(benchmark::State& state) {
    const int backend = static_cast<int>(state.range(0));
    const int clients = static_cast<int>(state.range(1));
    std::string skip;
    const auto target = MakeTarget(backend, skip);
    if (!target) return state.SkipWithError(skip.c_str());
    std::vector<double> all;
    std::int64_t requests = 0;
    int failures = 0;
    for (auto _ : state) {
        // Each client thread writes only its own elements, so no lock is needed; they are merged
        // after the join.
        std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
        std::vector<int> clientFailures(static_cast<std::size_t>(clients), 0);
        std::vector<std::thread> threads;
        const auto start = Clock::now();
        for (int c = 0; c < clients; ++c)
            threads.emplace_back(RunClient, target->Origin(), kMixesPerRound / clients, std::ref(latencies[c]),
                                 std::ref(clientFailures[c]));
        for (auto& thread : threads) thread.join();
        // A round lasts from before the first thread starts to the end of the slowest client.
        // Merging the results falls outside it.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        for (std::size_t c = 0; c < latencies.size(); ++c) {
            all.insert(all.end(), latencies[c].begin(), latencies[c].end());
            failures += clientFailures[c];
        }
        // Uses the same rounded-down share as the clients: 3 * 18 * 64 = 3456 for 64 clients, not
        // 3600.
        requests += 3 * (kMixesPerRound / clients) * clients;
    }
    std::sort(all.begin(), all.end());
    // kIsRate divides the total by the measured time, here the sum of the rounds' manual times.
    state.counters["requests/s"] = benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kIsRate);
    // Needs the sorted list. With 3600 latencies the index is 3564, which leaves 35 slower ones
    // above it; for a list that is not empty the index is always below its size.
    state.counters["p99_ms"] = all.empty() ? 0.0 : all[all.size() * 99 / 100];
    state.counters["failed"] = failures; // time-outs and refused connections, counted not hidden
    state.SetLabel(backend == 0 ? "bare cpp-httplib {}" : backend == 1 ? "service on SQLite" : "service on PostgreSQL");
}

} // namespace

// Nine runs, each backend with each client count. Manual time is needed because the requests run
// in threads the library does not time.
BENCHMARK(ServiceMix)
    ->ArgNames({"backend", "clients"})
    ->ArgsProduct({{0, 1, 2}, {1, 16, 64}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

BENCHMARK_MAIN();
