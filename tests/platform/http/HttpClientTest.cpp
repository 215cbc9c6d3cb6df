#include "platform/http/HttpClient.h"
#include "platform/context/Context.h"
#include "platform/threading/MainThreadDispatcher.h"

#include "LoopbackServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using namespace Fernix::Platform;
using namespace std::chrono_literals;
using Fernix::Platform::Testing::ClosedPort;
using Fernix::Platform::Testing::LoopbackServer;

namespace {

struct ReceivedRequest {
    std::string method;
    std::string body;
    std::string contentType;
    std::string realIp;
    std::string authorization;
};

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() {
        auto& server = m_server.Server();
        server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("X-Custom", "one");
            response.headers.emplace("X-Custom", "two");
            response.set_content("hello", "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("missing", "text/plain");
        });
        server.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/hello");
        });
        server.Get("/set-cookie", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("Set-Cookie", "session=abc; Path=/");
        });
        server.Get("/cookie", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Cookie"), "text/plain");
        });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            const auto deadline = std::chrono::steady_clock::now() + 10s;
            while (!m_releaseStall && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(5ms);
            response.set_content("late", "text/plain");
        });
        const auto record = [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(m_mutex);
            m_received = {request.method, request.body, request.get_header_value("Content-Type"),
                          request.get_header_value("X-Real-IP"), request.get_header_value("Authorization")};
            response.set_content("recorded", "text/plain");
        };
        server.Get("/echo", record);
        server.Post("/echo", record);
        server.Put("/echo", record);
        server.Patch("/echo", record);
        server.Delete("/echo", record);
        m_server.Start();
    }

    ~HttpClientTest() override { m_releaseStall = true; }

    HttpRequest Get(const std::string& path) const {
        HttpRequest request;
        request.url = m_server.Url(path);
        return request;
    }

    ReceivedRequest Received() {
        std::lock_guard lock(m_mutex);
        return m_received;
    }

    // Polls as a routine would, frame by frame.
    static void WaitUntilDone(const HttpOperation& operation) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!operation.IsDone() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(operation.IsDone());
    }

    std::atomic<bool> m_releaseStall = false;
    std::mutex m_mutex;
    ReceivedRequest m_received;
    LoopbackServer m_server;
    HttpClient m_client;
};

} // namespace

TEST_F(HttpClientTest, GetReturnsStatusBodyAndHeadersLookedUpWithoutRegardToCase) {
    const HttpResponse response = m_client.Perform(Get("/hello"));
    ASSERT_FALSE(response.IsTransportError()) << response.errorText;
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.Text(), "hello");
    EXPECT_EQ(response.headers.Get("x-custom"), "one");
    EXPECT_EQ(response.headers.GetAll("X-CUSTOM"), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(response.headers.Get("content-type"), "text/plain");
    EXPECT_FALSE(response.headers.Get("X-Absent").has_value());
}

TEST_F(HttpClientTest, MethodsBodiesAndHeadersReachTheServer) {
    struct Case {
        std::string method;
        std::string body;
    };
    for (const Case& c : {Case{"POST", R"({"score":10})"}, Case{"POST", ""}, Case{"PUT", R"({"a":1})"},
                          Case{"PATCH", "patch"}, Case{"DELETE", ""}, Case{"GET", ""}}) {
        SCOPED_TRACE(c.method + " '" + c.body + "'");
        HttpRequest request = Get("/echo");
        request.method = c.method;
        request.body = c.body;
        request.headers.Add("Content-Type", "application/json");
        request.headers.Add("X-Real-IP", "203.0.113.7");
        request.credentials = HttpCredentials{"player", "secret"};
        const HttpResponse response = m_client.Perform(request);
        ASSERT_EQ(response.statusCode, 200) << response.errorText;
        const ReceivedRequest received = Received();
        EXPECT_EQ(received.method, c.method);
        EXPECT_EQ(received.body, c.body);
        EXPECT_EQ(received.contentType, "application/json");
        EXPECT_EQ(received.realIp, "203.0.113.7");
        EXPECT_EQ(received.authorization, "Basic cGxheWVyOnNlY3JldA==");
    }
}

TEST_F(HttpClientTest, ErrorStatusIsAnAnswerNotATransportError) {
    const HttpResponse response = m_client.Perform(Get("/missing"));
    EXPECT_FALSE(response.IsTransportError());
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.statusCode, 404);
    EXPECT_EQ(response.Text(), "missing");
}

TEST_F(HttpClientTest, RedirectsAreFollowedUnlessSwitchedOff) {
    HttpRequest request = Get("/moved");
    EXPECT_EQ(m_client.Perform(request).Text(), "hello");
    request.followRedirects = false;
    const HttpResponse response = m_client.Perform(request);
    EXPECT_EQ(response.statusCode, 302);
    EXPECT_EQ(response.headers.Get("location"), "/hello");
}

TEST_F(HttpClientTest, CookiesSetByAResponseGoBackWithLaterRequestsOfTheSameClientOnly) {
    ASSERT_FALSE(m_client.Perform(Get("/set-cookie")).IsTransportError());
    EXPECT_EQ(m_client.Perform(Get("/cookie")).Text(), "session=abc");
    const HttpClient otherClient;
    EXPECT_EQ(otherClient.Perform(Get("/cookie")).Text(), "");
}

TEST_F(HttpClientTest, UnreachablePortIsAConnectionError) {
    const ClosedPort closed;
    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(closed.Port()) + "/";
    const HttpResponse response = m_client.Perform(request);
    EXPECT_EQ(response.error, HttpError::Connection);
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_FALSE(response.errorText.empty());
}

TEST_F(HttpClientTest, StalledServerRunsIntoTheTimeOut) {
    HttpRequest request = Get("/stall");
    request.timeout = 200ms;
    const HttpResponse response = m_client.Perform(request);
    EXPECT_EQ(response.error, HttpError::Timeout) << response.errorText;
    EXPECT_TRUE(response.IsTransportError());
}

TEST_F(HttpClientTest, MalformedRequestsAreRefusedBeforeSending) {
    struct Case {
        const char* what;
        void (*spoil)(HttpRequest&);
    };
    const Case cases[] = {
        {"no address", [](HttpRequest& r) { r.url.clear(); }},
        {"unknown scheme", [](HttpRequest& r) { r.url = "gopher+x://example/"; }},
        {"blank in method", [](HttpRequest& r) { r.method = "GE T"; }},
        {"line break in header", [](HttpRequest& r) { r.headers.Add("X-Evil", "a\r\nInjected: yes"); }},
        {"colon in header name", [](HttpRequest& r) { r.headers.Add("X:Evil", "a"); }},
        {"zero time-out", [](HttpRequest& r) { r.timeout = 0ms; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpRequest request = Get("/echo");
        c.spoil(request);
        const HttpResponse response = m_client.Perform(request);
        EXPECT_EQ(response.error, HttpError::InvalidRequest) << response.errorText;
        EXPECT_FALSE(response.errorText.empty());
    }
    EXPECT_EQ(Received().method, "") << "nothing may reach the server";
}

TEST_F(HttpClientTest, AsynchronousCompletionArrivesOnTheMainThreadOnlyWhenTheDispatcherIsDrained) {
    Context context;
    std::optional<HttpResponse> delivered;
    std::thread::id deliveredOn;
    const auto operation = m_client.PerformAsync(Get("/hello"), [&](const HttpResponse& response) {
        delivered = response;
        deliveredOn = std::this_thread::get_id();
    });
    WaitUntilDone(*operation);
    EXPECT_EQ(operation->Response().Text(), "hello");
    EXPECT_FALSE(delivered.has_value());

    MainThreadDispatcher::Current()->Drain();
    ASSERT_TRUE(delivered.has_value());
    EXPECT_EQ(delivered->Text(), "hello");
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

TEST_F(HttpClientTest, PolledOperationHasNoResponseUntilItFinishes) {
    Context context;
    HttpRequest request = Get("/stall");
    const auto operation = m_client.PerformAsync(request);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_THROW(operation->Response(), std::logic_error);
    m_releaseStall = true;
    WaitUntilDone(*operation);
    EXPECT_EQ(operation->Response().Text(), "late");
}

TEST_F(HttpClientTest, ContextShutDownCancelsOutstandingRequestsWithoutCallingBack) {
    std::shared_ptr<const HttpOperation> operation;
    bool calledBack = false;
    {
        Context context;
        HttpRequest request = Get("/stall");
        request.timeout = 60s;
        operation = m_client.PerformAsync(request, [&](const HttpResponse&) { calledBack = true; });
    }
    ASSERT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Response().error, HttpError::Cancelled);
    EXPECT_FALSE(calledBack);
}

TEST_F(HttpClientTest, RequestsMayOutliveTheirClient) {
    Context context;
    std::optional<HttpResponse> delivered;
    std::shared_ptr<const HttpOperation> operation;
    {
        const HttpClient shortLived;
        operation = shortLived.PerformAsync(Get("/hello"), [&](const HttpResponse& r) { delivered = r; });
    }
    WaitUntilDone(*operation);
    MainThreadDispatcher::Current()->Drain();
    ASSERT_TRUE(delivered.has_value());
    EXPECT_EQ(delivered->Text(), "hello");
}
