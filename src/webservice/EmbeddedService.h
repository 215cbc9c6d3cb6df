#pragma once
// The service inside the game: on 127.0.0.1, a free port, its data in one SQLite file, the game
// registered so that a fresh machine connects with no set-up. The admin API and page are on only
// when the environment names an admin (FERNIX_ADMIN_USER, FERNIX_ADMIN_PASSWORD).

#include <filesystem>
#include <memory>
#include <string>

namespace Fernix::WebService {

class ServiceHost;
class WebService;

struct EmbeddedServiceOptions {
    std::filesystem::path databaseFile;
    std::string gameId;
    // The live-operations page's files; empty: the source tree's.
    std::filesystem::path webRoot = {};
};

class EmbeddedService {
public:
    // Creates the database's folder when missing. Raises std::runtime_error with a clear message.
    static std::unique_ptr<EmbeddedService> Start(const EmbeddedServiceOptions& options);
    ~EmbeddedService(); // stops the server, joins its threads
    EmbeddedService(const EmbeddedService&) = delete;
    EmbeddedService& operator=(const EmbeddedService&) = delete;

    // "http://127.0.0.1:<port>/api/"
    std::string BaseUrl() const;

private:
    EmbeddedService(std::unique_ptr<WebService> service, std::unique_ptr<ServiceHost> host);

    std::unique_ptr<WebService> m_service;
    std::unique_ptr<ServiceHost> m_host;
};

} // namespace Fernix::WebService
