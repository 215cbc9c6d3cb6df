// The web-service client: joining the address, the log lines and their redaction, the reply
// handed to the callback, the client address, and the service address it accepts.

#include "support/Exchanges.h"
#include "support/FakeService.h"

#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "services/WebserviceClient.h"
#include "services/WebserviceReply.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <optional>

using namespace Fernix;
using namespace Fernix::Testing;
using Platform::LogLevel;
using ::testing::ElementsAre;

namespace {

// Sends single requests through the client to a fake service and checks three places: what the
// service received, what the callback was handed, and which lines were logged. The constructor
// points the client at the service, Exchange() sends one request and waits for it to finish, and
// Logged() with Line() looks for an exact log line. A test that needs another answer or address
// sets it before calling Exchange(). The tests on ProtectJson() and on accepted addresses stand
// outside the fixture, as they send nothing.
class WebserviceClientTest : public ::testing::Test {
protected:
    WebserviceClientTest() {
        Platform::Log::SetConsoleEnabled(false);
        WebserviceClient::UseService(service.ApiUrl());
        WebserviceClient::Settings().timeout = std::chrono::milliseconds(2000);
    }

    // Sends, waits for the exchange, and gives what the callback received (nothing when not called).
    std::optional<nlohmann::json> Exchange(const std::string& path, const std::string& verb,
                                           const std::optional<nlohmann::ordered_json>& data = std::nullopt) {
        // Stays empty when the callback is not called, which keeps a failed exchange apart from
        // one that handed on an empty object. The callback writes to this local by reference, so
        // the exchange has to be settled before the function returns.
        std::optional<nlohmann::json> received;
        auto callback = [&received](const WebserviceReply& reply) { received = reply.body; };
        // Two calls, because a request without a body is a different thing from one whose body is
        // given.
        if (data)
            WebserviceClient::SendRequest(path, callback, verb, *data);
        else
            WebserviceClient::SendRequest(path, callback, verb);
        EXPECT_TRUE(SettleExchanges());
        return received;
    }
    // Level and text must both match exactly, so a right message at the wrong level counts as not
    // logged.
    bool Logged(LogLevel level, const std::string& text) const {
        for (const Platform::LogLine& line : log.Lines())
            if (line.level == level && line.text == text) return true;
        return false;
    }
    std::string Line(const std::string& path, const std::string& text) const {
        return "[Webservice[" + service.ApiUrl() + path + "]] " + text;
    }

    // Declared first and so destroyed last: the service is still there while the context that
    // sends to it is torn down.
    FakeService service;
    Platform::Context context;
    Platform::LogCapture log;
};

} // namespace

TEST(ProtectJson, ABodyNamingASecretInAnyCaseIsHiddenWhole) {
    struct Case {
        std::optional<std::string> json;
        std::optional<std::string> logged;
    };
    // The telling word may be part of a longer name and in any case, as in newPassword or
    // PASSWORD. One hit replaces the whole body, not just the value, while a missing body stays
    // missing and is not turned into text.
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {R"({"gameId":"g"})", R"({"gameId":"g"})"},
        {R"({"password":"hunter2"})", "redacted"},
        {R"({"newPassword":"x"})", "redacted"},
        {R"({"PASSWORD":"x"})", "redacted"},
        {R"({"clientSecret":"x"})", "redacted"},
        {R"({"access_token":"x"})", "redacted"},
        {R"({"Authorization":"Basic eA=="})", "redacted"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WebserviceClient::ProtectJson(c.json), c.logged) << c.json.value_or("(none)");
}

TEST_F(WebserviceClientTest, AnExchangeLogsTheBodySentAndTheReplyAndHandsOnTheReplyParsed) {
    const auto reply = Exchange("public/connection/new", "POST", nlohmann::ordered_json{{"gameId", "g"}});
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["connectionId"], "conn-1");
    const auto sent = service.RequestsTo("connection/new");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, "/api/public/connection/new");
    EXPECT_EQ(sent[0].body, R"({"gameId":"g"})");
    // The body follows "Sending request" without a space, and the comparison is exact, so a change
    // to the wording or spacing of the log line breaks this test.
    EXPECT_TRUE(Logged(LogLevel::Info, Line("public/connection/new", R"(Sending request{"gameId":"g"})")));
    EXPECT_TRUE(Logged(LogLevel::Info,
                       Line("public/connection/new", "Request Response: " + FakeService::kConnection)));
}

TEST_F(WebserviceClientTest, ARequestWithoutABodyLogsNothingBehindSendingRequest) {
    EXPECT_TRUE(Exchange("public/viewad/c/a/banner", "GET"));
    EXPECT_EQ(service.RequestsTo("viewad")[0].body, "");
    EXPECT_TRUE(Logged(LogLevel::Info, Line("public/viewad/c/a/banner", "Sending request")));
}

TEST_F(WebserviceClientTest, AnErrorReplyReachesTheCallbackParsedAndIsLoggedAsAnError) {
    struct Case {
        FakeAnswer answer;
        nlohmann::json handedOn;
        LogLevel level;
    };
    // The level follows the status, not the content: unreadable text with status 200 is logged as
    // Info. The callback is called in all four cases, but it gets the parsed reply only if that is
    // a JSON object; HTML and even the valid array [1, 2] become an empty object.
    const Case cases[] = {
        {{409, R"({"error": "taken"})"}, {{"error", "taken"}}, LogLevel::Error},
        {{500, "<html>Internal error</html>"}, nlohmann::json::object(), LogLevel::Error},
        {{200, "<html>not json</html>"}, nlohmann::json::object(), LogLevel::Info},
        {{200, "[1, 2]"}, nlohmann::json::object(), LogLevel::Info},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a line logged for an earlier answer cannot satisfy the
        // check.
        log.Clear();
        service.SetConnectionAnswer(c.answer);
        EXPECT_EQ(Exchange("public/connection/new", "POST"), c.handedOn) << c.answer.body;
        EXPECT_TRUE(Logged(c.level, Line("public/connection/new", "Request Response: " + c.answer.body)))
            << c.answer.body;
    }
}

TEST_F(WebserviceClientTest, SecretsAreRedactedInTheLogBothWaysButSentAsTheyAre) {
    service.SetConnectionAnswer({200, R"({"sessionToken": "t0k3n"})"});
    const auto reply =
        Exchange("public/connection/new", "POST", nlohmann::ordered_json{{"Password", "hunter2"}});
    // Redaction touches the log alone. The service gets the real password and the callback the
    // real token, or the exchange would be of no use to the game.
    EXPECT_EQ(service.RequestsTo("connection/new")[0].body, R"({"Password":"hunter2"})");
    EXPECT_EQ((*reply)["sessionToken"], "t0k3n");
    EXPECT_TRUE(Logged(LogLevel::Info, Line("public/connection/new", "Sending requestredacted")));
    EXPECT_TRUE(Logged(LogLevel::Info, Line("public/connection/new", "Request Response: redacted")));
    // Goes through all captured lines, so a secret that slipped into some other message would be
    // found as well.
    for (const Platform::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("hunter2"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("t0k3n"), std::string::npos) << line.text;
    }
}

TEST_F(WebserviceClientTest, TheEchoedAddressIsSentAsXRealIpOnlyWhenItIsAnAddress) {
    struct Case {
        const char* echoed;
        const char* sent;
    };
    // White space around the address is trimmed, as in the second case. In the fourth, a line
    // break inside the text would start a header line of its own if it were sent, so the whole
    // value is dropped and not cut at the break.
    const Case cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {" 2001:db8::1\n", "2001:db8::1"},
        {"<html>offline</html>", ""},
        {"203.0.113.7\r\nX-Admin: yes", ""},
        {"", ""},
    };
    // The echoed address changes between cases and the next request has to reflect it, so the
    // client must not hold on to the first one it got.
    for (const Case& c : cases) {
        service.SetEchoedAddress(c.echoed);
        Exchange("public/connection/c/ping", "POST");
        EXPECT_EQ(service.RequestsTo("ping").back().realIp, c.sent) << c.echoed;
    }
}

TEST_F(WebserviceClientTest, AFailedExchangeLogsOneErrorAndCallsNothing) {
    Platform::Testing::ClosedPort closed;
    WebserviceClient::UseService("http://127.0.0.1:" + std::to_string(closed.Port()) + "/api/");
    EXPECT_EQ(Exchange("public/connection/new", "POST"), std::nullopt);
    int errors = 0;
    for (const Platform::LogLine& line : log.Lines())
        errors += line.level == LogLevel::Error;
    // Exactly one: a failure has to be reported, but not once by the request and again by the
    // client.
    EXPECT_EQ(errors, 1);
}

TEST_F(WebserviceClientTest, WithoutAServiceAddressNothingIsSent) {
    // Cleared directly in the settings, because UseService() refuses an empty address. Unlike a
    // failed exchange, this one logs nothing, not even an error.
    WebserviceClient::Settings().apiUrl.clear();
    EXPECT_EQ(Exchange("public/connection/new", "POST"), std::nullopt);
    EXPECT_TRUE(service.Requests().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(WebserviceAddress, TheServiceIsHttpsOrOnThisMachineWithAPathEndingInApi) {
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://games.example/api/", true}, {"https://games.example/skatepark/api/", true},
        {"http://127.0.0.1:8080/api/", true}, {"http://[::1]:8080/api/", true},
        {"http://localhost/api/", true},      {"http://games.example/api/", false},
        {"http://10.0.0.2/api/", false},      {"https://games.example/api", false},
        {"https://games.example/", false},    {"ftp://games.example/api/", false},
        {"games.example/api/", false},        {"", false},
    };
    for (const Case& c : cases) {
        // A new context for each case starts with no address, so the empty API_URL() after a
        // refusal shows that the refused address was not stored.
        Platform::Context context;
        if (c.accepted) {
            EXPECT_NO_THROW(WebserviceClient::UseService(c.url)) << c.url;
            EXPECT_EQ(WebserviceClient::API_URL(), c.url);
        } else {
            EXPECT_THROW(WebserviceClient::UseService(c.url), std::invalid_argument) << c.url;
            EXPECT_EQ(WebserviceClient::API_URL(), "") << c.url;
        }
    }
}
