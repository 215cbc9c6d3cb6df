#pragma once
// A stand-in for the game's web service on a loopback port: the endpoints the client calls, each
// request kept as it arrived, and answers a test can change, or hold back until released.

#include "../../platform/http/LoopbackServer.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace Fernix::Testing {

struct ReceivedRequest {
    std::string method;
    std::string target; // as sent, escapes and query included
    std::string body;
    std::string contentType;
    std::string realIp;
    std::string authorization;
};

struct FakeAnswer {
    int status = 200;
    std::string body;
};

class FakeService {
public:
    // The connection answer until a test sets another: one active event, "winter".
    static inline const std::string kConnection =
        R"({"connectionId": "conn-1", "gameData": {"activeEvents": [{"EventIdentifier": "winter"}]}})";

    FakeService();
    ~FakeService();

    // The base address, ".../api/".
    std::string ApiUrl() const { return m_server.Url("/api/"); }
    httplib::Server& Server() { return m_server.Server(); }

    void SetConnectionAnswer(FakeAnswer answer);
    void SetEchoedAddress(std::string address);
    // The connection request waits until Release (or 20 s) before it is answered.
    void HoldConnection();
    void Release();
    bool Holding() const { return m_holding; }

    std::vector<ReceivedRequest> Requests() const;
    // The requests whose target contains `part`.
    std::vector<ReceivedRequest> RequestsTo(const std::string& part) const;

private:
    void Record(const httplib::Request& request);
    void AnswerConnection(const httplib::Request& request, httplib::Response& response);

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_hold = false;
    std::atomic<bool> m_holding{false};
    FakeAnswer m_connection{200, kConnection};
    std::string m_echoedAddress = "203.0.113.7";
    std::vector<ReceivedRequest> m_requests;
    Platform::Testing::LoopbackServer m_server;
};

// A loopback port that takes each connection and closes it without a word.
class HangUpServer {
public:
    HangUpServer();
    ~HangUpServer();
    std::string ApiUrl() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/api/"; }

private:
    int m_socket = -1;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace Fernix::Testing
