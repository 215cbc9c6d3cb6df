#pragma once
// Serves a WebService over HTTP (or HTTPS with certificate and key files) on its own thread.

#include "webservice/ListenBacklog.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Fernix::WebService {

class WebService;

struct TlsFiles {
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
};

class ServiceHost {
public:
    // Port 0 takes a free port. Raises std::runtime_error when the address cannot be bound or the
    // TLS files cannot be loaded.
    ServiceHost(WebService& service, const std::string& host, int port, const std::optional<TlsFiles>& tls = {});
    ~ServiceHost();
    ServiceHost(const ServiceHost&) = delete;
    ServiceHost& operator=(const ServiceHost&) = delete;

    int Port() const { return m_port; }
    // "http://host:port" (or https).
    std::string Origin() const;
    // Finishes the requests in progress, then returns; idempotent.
    void Stop();

private:
    std::unique_ptr<httplib::Server> m_server;
    ListenBacklog m_backlog;
    std::string m_scheme;
    std::string m_host;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace Fernix::WebService
