// One web request: its body, headers, credentials, cookies and error bodies, against a loopback server.

#include "../platform/http/LoopbackServer.h"

#include "services/FernixRequest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <mutex>

using namespace Fernix;
using Platform::Testing::LoopbackServer;

namespace {

// Sends real requests to a loopback server and compares what arrived with what was asked for. The
// server's handler copies the parts of interest into a Seen and answers with a cookie and a small
// JSON body; a test executes a request and then reads the copy through LastSeen(). The handler
// runs on the server's side while the test reads from its own thread, so both take the same mutex.
// The tests on credentials and on the missing address need no server and do without the fixture.
struct Seen {
    std::string method, body, contentType, realIp, authorization, cookie;
};

class FernixRequestTest : public ::testing::Test {
protected:
    FernixRequestTest() {
        auto& server = m_server.Server();
        // A header that was not sent reads as an empty string here, which is what the tests
        // compare with to prove its absence.
        const auto record = [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(m_mutex);
            m_seen = {request.method,
                      request.body,
                      request.get_header_value("Content-Type"),
                      request.get_header_value("X-Real-IP"),
                      request.get_header_value("Authorization"),
                      request.get_header_value("Cookie")};
            // Set on each reply from /echo, so a second request from the same instance has a
            // cookie to bring back.
            response.set_header("Set-Cookie", "session=abc; Path=/");
            response.set_content("{\"ok\": true}", "application/json");
        };
        server.Get("/echo", record);
        server.Post("/echo", record);
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("{\"error\": \"no such thing\"}", "application/json");
        });
        m_server.Start();
    }

    std::string Url(const std::string& path) const { return m_server.Url(path); }
    Seen LastSeen() {
        std::lock_guard lock(m_mutex);
        return m_seen;
    }

private:
    // The mutex and the record are declared ahead of the server and so destroyed after it, because
    // its handler uses both through the captured fixture.
    std::mutex m_mutex;
    Seen m_seen;
    LoopbackServer m_server;
};

} // namespace

TEST(FernixRequestCredentials, EncodeCredentialsIsTheBase64OfTheUtf8UserColonPassword) {
    struct Case {
        NetworkCredential credentials;
        const char* encoded;
    };
    // The escapes spell out UTF-8 bytes, two for each accented letter, so the third case encodes 7
    // + 1 + 12 = 20 bytes into 28 characters with one padding sign. Its password holds a colon of
    // its own, which is encoded like any other character.
    const Case cases[] = {
        {{"user", "pass"}, "dXNlcjpwYXNz"},
        {{"user", ""}, "dXNlcjo="}, // the colon stays
        {{"J\xC3\xBCrgen", "p\xC3\xA4ssw\xC3\xB6rd:x"}, "SsO8cmdlbjpww6Rzc3fDtnJkOng="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FernixRequest::EncodeCredentials(c.credentials), c.encoded);
}

TEST(FernixRequestCredentials, BasicCredentialsAreRefusedOverPlainHttpToAnotherMachine) {
    struct Case {
        const char* url;
        bool accepted;
    };
    // Plain http passes for the loopback machine alone, whether written as IPv4, IPv6 or
    // localhost; another host needs https. PrepareRequest() is not followed by an Execute(), so
    // none of these addresses is contacted.
    const Case cases[] = {
        {"http://192.0.2.1/api/", false},       {"http://service.example/api/", false},
        {"https://service.example/api/", true}, {"http://127.0.0.1:9/api/", true},
        {"http://[::1]:9/api/", true},          {"http://localhost:9/api/", true},
    };
    for (const Case& c : cases) {
        FernixRequest request;
        request.Credentials = NetworkCredential{"admin", "secret"};
        if (c.accepted) {
            EXPECT_NO_THROW(request.PrepareRequest(c.url, "POST")) << c.url;
            EXPECT_EQ(request.HttpRequest()->headers.Get("Authorization"), "Basic YWRtaW46c2VjcmV0") << c.url;
        } else {
            EXPECT_THROW(request.PrepareRequest(c.url, "POST"), std::invalid_argument) << c.url;
            // The refusal leaves no prepared request behind that could carry the credentials.
            EXPECT_FALSE(request.HttpRequest()) << c.url;
        }
    }
}

TEST_F(FernixRequestTest, TheBodyIsTheJsonInItsOrderATextAsItIsOrNothing) {
    // An ordered_json keeps the order of insertion. The plain json type sorts its keys and would
    // send alpha before zeta and a before b.
    nlohmann::ordered_json ordered = {{"zeta", 1}, {"alpha", {{"b", 2}, {"a", 3}}}};
    struct Case {
        nlohmann::ordered_json body;
        const char* verb;
        const char* sent;
    };
    // A JSON string goes out as its bare text, without the quotes a dump would add, and null means
    // an empty body. The content type stays application/json in all three cases, even for the GET
    // that has no body.
    const Case cases[] = {
        {ordered, "POST", R"({"zeta":1,"alpha":{"b":2,"a":3}})"},
        {"not json at all", "POST", "not json at all"},
        {nullptr, "GET", ""},
    };
    for (const Case& c : cases) {
        FernixRequest request;
        EXPECT_EQ(request.Execute(Url("/echo"), c.body, std::string(c.verb)), "{\"ok\": true}");
        const Seen seen = LastSeen();
        EXPECT_EQ(seen.method, c.verb);
        EXPECT_EQ(seen.body, c.sent);
        EXPECT_EQ(seen.contentType, "application/json");
        EXPECT_EQ(request.HttpResponse()->statusCode, 200);
    }
}

TEST_F(FernixRequestTest, TheClientAddressAndCredentialsAreSentOnlyWhenSet) {
    FernixRequest plain(Url("/echo"), "GET");
    plain.Execute();
    EXPECT_EQ(LastSeen().realIp, "");
    EXPECT_EQ(LastSeen().authorization, "");

    FernixRequest marked(Url("/echo"), "GET");
    marked.SetIpAdress("198.51.100.4");
    // An empty password is still a credential: "user:" is sent, encoded. Plain http is accepted
    // here because the server is on the loopback address.
    marked.Credentials = NetworkCredential{"user", ""};
    marked.Execute();
    EXPECT_EQ(LastSeen().realIp, "198.51.100.4");
    EXPECT_EQ(LastSeen().authorization, "Basic dXNlcjo=");
}

TEST_F(FernixRequestTest, CookiesSetByAReplyGoBackWithTheSameInstanceOnly) {
    FernixRequest first(Url("/echo"), "GET");
    first.Execute();
    EXPECT_EQ(LastSeen().cookie, "");
    // The first reply set the cookie, so this second request returns it as a bare name and value,
    // without the Path attribute. Cookies belong to the instance, which is why another request
    // below starts with none.
    first.Execute();
    EXPECT_EQ(LastSeen().cookie, "session=abc");

    FernixRequest other(Url("/echo"), "GET");
    other.Execute();
    EXPECT_EQ(LastSeen().cookie, "");
}

TEST_F(FernixRequestTest, AnErrorStatusGivesItsBodyAndTheResponseHoldsTheStatus) {
    FernixRequest request(Url("/missing"), "GET");
    // An HTTP error status is still an answer: Execute() returns its body and does not throw, and
    // the status has to be read from the response.
    EXPECT_EQ(request.Execute(), "{\"error\": \"no such thing\"}");
    EXPECT_EQ(request.HttpResponse()->statusCode, 404);
    EXPECT_FALSE(request.HttpResponse()->IsTransportError());
}

TEST(FernixRequestAddress, ExecuteWithoutAnAddressIsRefused) {
    FernixRequest request;
    // Caught by hand and not with EXPECT_THROW, since the message is checked as well as the type.
    try {
        request.Execute();
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "URL cannot be null.");
    }
    EXPECT_FALSE(request.HttpResponse());
}
