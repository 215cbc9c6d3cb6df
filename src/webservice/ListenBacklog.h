#pragma once
// cpp-httplib 0.11 listens with a backlog of 5 (compiled into Debian's library): a burst of new
// clients then waits for the kernel's one-second SYN retry. This remembers the listening socket
// while the server binds and widens its backlog afterwards (listen() again is allowed on Linux).

namespace httplib {
class Server;
}

namespace Fernix::WebService {

class ListenBacklog {
public:
    // Before the server binds; keeps the library's address reuse.
    explicit ListenBacklog(httplib::Server& server);
    // After the server has bound.
    void Widen() const;

private:
    int m_socket = -1;
};

} // namespace Fernix::WebService
