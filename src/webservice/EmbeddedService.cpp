/*
 * Starts the web service inside the game's process and owns it until destruction. Start prepares
 * the database folder, opens the database, registers the game and only then creates the host, so
 * the game is known before a request can arrive. The host works on the service by reference, which
 * is why the service is created first and released last.
 */
#include "webservice/EmbeddedService.h"

#include "webservice/AdminCredentials.h"
#include "webservice/ServiceHost.h"
#include "webservice/WebService.h"
#include "webservice/storage/SqliteDatabase.h"

#include <chrono>
#include <stdexcept>
#include <system_error>

namespace Fernix::WebService {

namespace {

// One game on this machine: a few threads are plenty.
constexpr int kEmbeddedThreads = 4;

void CreateFolderOf(const std::filesystem::path& file) {
    const auto folder = file.parent_path();
    std::error_code error;
    // A bare file name has an empty parent path, and there is nothing to create then. A folder
    // that already exists is not an error.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("Cannot create the folder " + folder.string() + ": " + error.message());
}

} // namespace

EmbeddedService::EmbeddedService(std::unique_ptr<WebService> service, std::unique_ptr<ServiceHost> host)
    : m_service(std::move(service)), m_host(std::move(host)) {}

EmbeddedService::~EmbeddedService() {
    m_host.reset(); // no request may outlive the service it runs in
}

std::unique_ptr<EmbeddedService> EmbeddedService::Start(const EmbeddedServiceOptions& options) {
    if (options.gameId.empty()) throw std::runtime_error("The embedded web service needs a game id");
    // This runs outside the try block, so its message reaches the caller without the "did not
    // start" prefix.
    CreateFolderOf(options.databaseFile);
    ServiceSettings settings;
    settings.limits.threads = kEmbeddedThreads;
    settings.webRoot = options.webRoot;
    try {
        // The live-operations page of a game on this machine, when its environment names an admin.
        settings.admin = AdminCredentialsFromEnvironment();
        auto service = std::make_unique<WebService>(OpenSqliteDatabase(options.databaseFile), settings);
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::system_clock::now().time_since_epoch());
        service->Data().CreateGame(options.gameId, options.gameId, now.count());
        // Port 0 lets the system pick a free port, which BaseUrl later gets through Origin. Moving
        // the unique_ptr below does not move the service itself, so the host's reference stays
        // valid.
        auto host = std::make_unique<ServiceHost>(*service, "127.0.0.1", 0);
        // The constructor is private, which rules out std::make_unique here.
        return std::unique_ptr<EmbeddedService>(new EmbeddedService(std::move(service), std::move(host)));
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("The embedded web service did not start: ") + e.what());
    }
}

std::string EmbeddedService::BaseUrl() const { return m_host->Origin() + "/api/"; }

} // namespace Fernix::WebService
