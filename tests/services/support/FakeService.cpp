/*
 * Answers the client's HTTP calls with set replies and keeps the requests for a test to read back.
 * The constructor registers the routes and then starts the server, whose handlers run on threads
 * of its own while the test changes answers, so m_mutex guards the answers, the hold flag and the
 * request list. A held connection request waits on m_released until Release clears the flag.
 * HangUpServer shares none of this: it is a bare socket and one thread that closes each connection
 * it accepts.
 */
#include "FakeService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace Fernix::Testing {

FakeService::FakeService() {
    httplib::Server& server = m_server.Server();
    server.Post("/api/public/connection/new",
                [this](const httplib::Request& request, httplib::Response& response) {
                    AnswerConnection(request, response);
                });
    server.Post(R"(/api/public/connection/[^/]*/(device|user|ping))",
                [this](const httplib::Request& request, httplib::Response& response) {
                    Record(request);
                    response.set_content("{}", "application/json");
                });
    server.Get(R"(/api/public/viewad/.*)",
               [this](const httplib::Request& request, httplib::Response& response) {
                   Record(request);
                   response.set_content("{}", "application/json");
               });
    server.Get("/api/public/ip", [this](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(m_mutex);
        response.set_content(m_echoedAddress, "text/plain");
    });
    m_server.Start();
}

FakeService::~FakeService() {
    // A connection request still held would otherwise keep its handler waiting out the 20 s.
    // m_server is declared last and so destroyed first, while the mutex and the condition its
    // handlers use still exist.
    Release();
}

void FakeService::SetConnectionAnswer(FakeAnswer answer) {
    std::lock_guard lock(m_mutex);
    m_connection = std::move(answer);
}

void FakeService::SetEchoedAddress(std::string address) {
    std::lock_guard lock(m_mutex);
    m_echoedAddress = std::move(address);
}

void FakeService::HoldConnection() {
    std::lock_guard lock(m_mutex);
    m_hold = true;
}

void FakeService::Release() {
    {
        std::lock_guard lock(m_mutex);
        m_hold = false;
    }
    m_released.notify_all();
}

void FakeService::Record(const httplib::Request& request) {
    std::lock_guard lock(m_mutex);
    m_requests.push_back({request.method, request.target, request.body,
                          request.get_header_value("Content-Type"), request.get_header_value("X-Real-IP"),
                          request.get_header_value("Authorization")});
}

void FakeService::AnswerConnection(const httplib::Request& request, httplib::Response& response) {
    Record(request);
    // Record has taken and given back m_mutex by now; locking before that call would deadlock, as
    // the mutex is not recursive. With m_hold false the wait returns at once; otherwise it gives
    // up the lock while it sleeps, so Release can get in, and after 20 s the answer goes out
    // anyway.
    std::unique_lock lock(m_mutex);
    m_holding = m_hold;
    m_released.wait_for(lock, std::chrono::seconds(20), [this] { return !m_hold; });
    m_holding = false;
    response.status = m_connection.status;
    response.set_content(m_connection.body, "application/json");
}

std::vector<ReceivedRequest> FakeService::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<ReceivedRequest> FakeService::RequestsTo(const std::string& part) const {
    std::vector<ReceivedRequest> found;
    // Requests returns a copy, so moving from its elements leaves m_requests intact for later
    // calls.
    for (ReceivedRequest& request : Requests())
        if (request.target.find(part) != std::string::npos) found.push_back(std::move(request));
    return found;
}

HangUpServer::HangUpServer() : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0, left by the zeroed address, lets the system pick a free port, and getsockname reads
    // back which one.
    if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        listen(m_socket, 8) != 0)
        throw std::runtime_error("Could not listen on a loopback port");
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([socket = m_socket] {
        for (int client; (client = accept(socket, nullptr, nullptr)) >= 0;)
            close(client);
    });
}

HangUpServer::~HangUpServer() {
    shutdown(m_socket, SHUT_RDWR); // wakes the accept loop
    // The thread has to be out of accept before the descriptor is closed, since a closed number
    // can be reused for another socket.
    m_thread.join();
    close(m_socket);
}

} // namespace Fernix::Testing
