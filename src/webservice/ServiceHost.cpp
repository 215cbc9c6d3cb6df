/*
 * Runs an HTTP or HTTPS server on a background thread for the life of one host object. The
 * constructor works in a fixed order: routes are mounted, the port is bound, the accept loop
 * starts, and it returns only once that loop runs. Stopping ends the loop and joins the thread.
 */
#include "webservice/ServiceHost.h"

#include "webservice/WebService.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace Fernix::WebService {

namespace {

std::unique_ptr<httplib::Server> MakeServer(const std::optional<TlsFiles>& tls) {
    if (!tls) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(tls->certificate.c_str(), tls->privateKey.c_str());
    if (!server->is_valid())
        throw std::runtime_error("Cannot load the TLS certificate " + tls->certificate.string() + " and key " +
                                 tls->privateKey.string());
    return server;
}

} // namespace

ServiceHost::ServiceHost(WebService& service, const std::string& host, int port, const std::optional<TlsFiles>& tls)
    : m_server(MakeServer(tls)), m_backlog(*m_server), m_scheme(tls ? "https" : "http"), m_host(host) {
    service.Mount(*m_server);
    // Port 0 stores the port the system picked, so m_port holds the real one; a failed bind gives
    // no positive port.
    const bool bound = port == 0 ? (m_port = m_server->bind_to_any_port(host)) > 0
                                 : m_server->bind_to_port(host, port) && (m_port = port) > 0;
    if (!bound) throw std::runtime_error("Cannot listen on " + host + ":" + std::to_string(port));
    m_backlog.Widen();
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // cpp-httplib 0.11 has no wait_until_ready(): poll until the accept loop runs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!m_server->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The destructor does not run when a constructor throws, and destroying a joinable std::thread
    // ends the program, so Stop() has to join it first.
    if (!m_server->is_running()) {
        Stop();
        throw std::runtime_error("The service did not start on " + host + ":" + std::to_string(m_port));
    }
}

ServiceHost::~ServiceHost() { Stop(); }

std::string ServiceHost::Origin() const {
    // A colon marks an IPv6 literal, which a URL needs in brackets: ::1 becomes [::1].
    const bool ipv6 = m_host.find(':') != std::string::npos;
    return m_scheme + "://" + (ipv6 ? "[" + m_host + "]" : m_host) + ":" + std::to_string(m_port);
}

void ServiceHost::Stop() {
    if (!m_thread.joinable()) return;
    m_server->stop();
    m_thread.join();
}

} // namespace Fernix::WebService
