/*
 * Gives HTTP tests two local endpoints: a server that answers on its own thread and a port that
 * refuses connections. Start binds first and then launches the thread, so Url is useful only after
 * it, and the destructor stops the loop before joining.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace Fernix::Platform::Testing {

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> server)
    : m_server(std::move(server)),
      m_scheme(dynamic_cast<httplib::SSLServer*>(m_server.get()) ? "https" : "http") {}

LoopbackServer::~LoopbackServer() {
    // Not joinable means Start never ran or failed before the thread began, so nothing needs
    // stopping.
    if (!m_thread.joinable()) return;
    m_server->stop();
    m_thread.join();
}

void LoopbackServer::Start() {
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) throw std::runtime_error("The loopback server could not bind a port");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // cpp-httplib 0.11 has no wait_until_ready(): poll until the accept loop runs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!m_server->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!m_server->is_running()) throw std::runtime_error("The loopback server did not start");
}

std::string LoopbackServer::Url(const std::string& path) const {
    return m_scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
}

ClosedPort::ClosedPort() : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays 0, which lets the system pick a free one; getsockname then reads back its
    // number.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // A constructor that throws gets no destructor call, so the socket is closed here.
        if (m_socket >= 0) close(m_socket);
        throw std::runtime_error("Could not reserve a loopback port");
    }
    m_port = ntohs(address.sin_port);
}

ClosedPort::~ClosedPort() {
    if (m_socket >= 0) close(m_socket);
}

} // namespace Fernix::Platform::Testing
