/*
 * Captures the server's listening socket through its socket option callback and calls listen on it
 * again with the system's largest backlog.
 */
#include "webservice/ListenBacklog.h"

#include <httplib.h>
#include <sys/socket.h>

namespace Fernix::WebService {

ListenBacklog::ListenBacklog(httplib::Server& server) {
    // The callback keeps `this`, so the object must stay in place until the server has bound.
    server.set_socket_options([this](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        m_socket = socket;
    });
}

void ListenBacklog::Widen() const {
    if (m_socket >= 0) listen(m_socket, SOMAXCONN);
}

} // namespace Fernix::WebService
