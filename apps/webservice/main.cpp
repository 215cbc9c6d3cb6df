// fernix-webservice: the game's web service on its own, on SQLite or PostgreSQL, over HTTP or HTTPS.

#include "ServiceCommandLine.h"

#include "webservice/AdminCredentials.h"
#include "webservice/ServiceHost.h"
#include "webservice/WebService.h"

#include <chrono>
#include <pthread.h>

#include <csignal>
#include <filesystem>
#include <cstdio>
#include <iostream>
#include <stdexcept>

namespace {

using namespace Fernix::WebService;

// A credentials file takes precedence, and the environment is then not consulted. An empty result
// leaves admin off.
std::optional<AdminCredentials> AdminFrom(const ServiceCommandLine& line) {
    if (line.adminCredentialsFile) return ReadAdminCredentialsFile(*line.adminCredentialsFile);
    return AdminCredentialsFromEnvironment();
}

// An installed service keeps its page under share/ beside bin/; a build tree's uses the source tree's.
std::optional<std::filesystem::path> InstalledWebRoot() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    // Two steps up from the executable: /usr/bin/fernix-webservice gives
    // /usr/share/fernix-webservice/web. The admin folder inside is the proof that the page is
    // installed.
    const auto root = executable.parent_path().parent_path() / "share" / "fernix-webservice" / "web";
    return std::filesystem::is_directory(root / "admin", error) ? std::optional(root) : std::nullopt;
}

// Compares the text without resolving names. ParseListen has already removed IPv6 brackets, so
// "::1" matches.
bool IsLoopback(const std::string& host) {
    return host == "localhost" || host == "::1" || host.starts_with("127.");
}

// The signals arrive at sigwait only: every thread started later inherits this mask.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int Serve(const ServiceCommandLine& line) {
    // Must stay ahead of anything that may start a thread. A thread with these signals unblocked
    // could receive SIGTERM, and its default action would end the process without host.Stop().
    const sigset_t stopSignals = BlockStopSignals();
    ServiceSettings settings;
    settings.admin = AdminFrom(line);
    settings.limits.threads = line.threads;
    // The option wins over the installed folder; with neither, the default in ServiceSettings
    // stands.
    if (const auto webRoot = line.webRoot ? line.webRoot : InstalledWebRoot()) settings.webRoot = *webRoot;
    DatabaseOptions databaseOptions;
    // One connection for each serving thread at most.
    databaseOptions.maxConnections = line.threads;
    WebService service(OpenDatabase(line.database, databaseOptions), settings);
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    for (const std::string& game : line.games) service.Data().CreateGame(game, game, now.count());

    std::optional<TlsFiles> tls;
    if (line.tlsCertificate) tls = TlsFiles{*line.tlsCertificate, *line.tlsKey};
    if (settings.admin && !tls && !IsLoopback(line.host))
        std::cerr << "fernix-webservice: warning: admin credentials would cross the network in clear text; "
                     "serve with --tls-cert/--tls-key or only behind a TLS-terminating proxy\n";
    // Declared after the service it is given, so it is destroyed first.
    ServiceHost host(service, line.host, line.port, tls);
    // Prints the host's own origin rather than the requested address, since port 0 means the port
    // is picked at start. std::endl flushes, so the line shows before the wait even when the
    // output is piped.
    std::cout << "fernix-webservice listening on " << host.Origin() << "/api/"
              << (settings.admin ? "" : " (admin off: no credentials configured)") << std::endl;

    int signal = 0;
    // The main thread sleeps here for the service's whole life; the blocked signal is consumed
    // instead of running a handler.
    sigwait(&stopSignals, &signal);
    host.Stop();
    std::cout << "fernix-webservice stopped" << std::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    ServiceCommandLine line;
    try {
        line = ParseServiceCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::cerr << "fernix-webservice: " << e.what() << " (see --help)\n";
        // Exit code 2 marks a bad command line, 1 a failure while starting or serving.
        return 2;
    }
    if (line.help) {
        std::cout << ServiceUsage();
        return 0;
    }
    try {
        return Serve(line);
    } catch (const std::exception& e) {
        std::cerr << "fernix-webservice: " << e.what() << "\n";
        return 1;
    }
}
