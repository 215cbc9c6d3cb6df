#pragma once
// A cpp-httplib server on 127.0.0.1 and a free port, listening on its own thread while it lives.

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace Fernix::Platform::Testing {

class LoopbackServer {
public:
    // Register the handlers on Server() before Start().
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>());
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Server() { return *m_server; }
    void Start();
    // "http://127.0.0.1:port" + path (or https for a TLS server).
    std::string Url(const std::string& path) const;

private:
    std::unique_ptr<httplib::Server> m_server;
    std::string m_scheme;
    int m_port = 0;
    std::thread m_thread;
};

// A loopback port on which nothing listens: it is bound, so no one else takes it, but not listening.
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    int Port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};

} // namespace Fernix::Platform::Testing
