// The endpoints the game calls, on each database engine.

#include "support/Clock.h"
#include "support/ServiceTest.h"

#include "webservice/storage/SqlDatabase.h"

#include <gmock/gmock.h>

namespace Fernix::WebService::Testing {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;

// Binds connectionId as the single parameter $1. A statement that has no use for the id still has
// to mention it, which is why some of the counts below end in `$1 <> ''`, a condition that holds
// for every real id.
std::vector<SqlRow> Query(SqlDatabase& database, const SqlStatement& statement, const std::string& connectionId) {
    const SqlValue parameter = connectionId;
    // The span only views the local value, which lives until Run has returned its rows.
    return database.Run(statement, std::span<const SqlValue>(&parameter, 1));
}

// A failed ASSERT leaves this helper only, not the test that called it, so callers that go on to
// use the result assert it themselves first. A missing header arrives here as an empty string,
// which ParseImfDate turns into nothing. The five seconds allow for the time between the reply and
// this check.
void ExpectDateHeader(const httplib::Result& result) {
    ASSERT_TRUE(result);
    const auto date = ParseImfDate(result->get_header_value("Date"));
    ASSERT_TRUE(date) << "Date: " << result->get_header_value("Date");
    EXPECT_NEAR(static_cast<double>(*date), static_cast<double>(NowSeconds()), 5.0);
}

class PublicApiTest : public ServiceTest {};

TEST_P(PublicApiTest, ConnectionReplyCarriesTheActiveEventsAndAdSettings) {
    const auto now = NowSeconds();
    // The last two fields are the start and end of the window in Unix seconds, and nullopt leaves
    // that side open. Each of the three events that must not appear fails for a different reason:
    // the flag is off, the end lies an hour back, or the start lies an hour ahead.
    const EventRecord events[] = {
        {"winter", true, std::nullopt, std::nullopt},  // on, no window
        {"switched-off", false, std::nullopt, std::nullopt},
        {"over", true, now - 7200, now - 3600},        // window passed
        {"later", true, now + 3600, std::nullopt},     // window not yet open
        {"halloween", true, now - 60, now + 3600},     // window holds now
    };
    for (const auto& event : events) ASSERT_TRUE(Data().CreateEvent(kGame, event));
    Data().PutAdSettings(kGame, R"({"unityAds":{"rewarded":"rewardedVideo2"}})");

    const auto result = Post("/api/public/connection/new", R"({"gameId":"skatepark-test"})");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200) << result->body;
    ExpectDateHeader(result);
    const json reply = Body(result);
    EXPECT_THAT(reply["connectionId"].get<std::string>(), ::testing::MatchesRegex("[0-9a-f]{32}"));
    // JSON arrays compare in order, so this also fixes the order of the reply: halloween comes
    // before winter although it was created last.
    EXPECT_EQ(reply["gameData"]["activeEvents"],
              json::parse(R"([{"EventIdentifier":"halloween"},{"EventIdentifier":"winter"}])"));
    EXPECT_EQ(reply["gameData"]["adsettings"], json::parse(R"({"unityAds":{"rewarded":"rewardedVideo2"}})"));
    // Connecting again for the same game must give a new id, not the one already handed out.
    EXPECT_NE(Connect(), reply["connectionId"]);
}

TEST_P(PublicApiTest, AGameWithoutEventsOrSettingsGetsEmptyOnes) {
    const json reply = Body(Post("/api/public/connection/new", R"({"gameId":"skatepark-test"})"));
    EXPECT_EQ(reply["gameData"], json::parse(R"({"activeEvents":[],"adsettings":{}})"));
}

// Sends one of each kind of request over HTTP and then reads the tables directly, so a reply of
// 200 with nothing written would still fail.
TEST_P(PublicApiTest, DeviceUserPingsAndAdViewsAreStored) {
    const std::string id = Connect();
    const std::string base = "/api/public/connection/" + id;
    const auto device = Post(base + "/device", json{{"device", {{"operatingSystem", "Debian GNU/Linux 12"},
                                                                {"memory", 7812}, {"uniqueId", "d-42"}}},
                                                    {"connectionId", id}}.dump());
    ASSERT_TRUE(device);
    EXPECT_EQ(device->status, 200) << device->body;
    // The elements of a braced list are evaluated from left to right, so all four requests are
    // sent in this order before the first one is checked. The ad view rows, read back by id, rely
    // on that order.
    for (const auto& result : {Post(base + "/user", json{{"userId", "player-1"}, {"connectionId", id}}.dump()),
                               Post(base + "/ping", R"({"pingData": {}})"),
                               Get("/api/public/viewad/" + id + "/Android_rewardedVideo/rewarded"),
                               Get("/api/public/viewad/" + id + "/Android_banner/banner")}) {
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200) << result->body;
        EXPECT_EQ(Body(result), json::object());
        ExpectDateHeader(result);
    }

    static constexpr SqlStatement connection{
        1001, "SELECT operating_system, memory, unique_id, user_id FROM connections WHERE connection_id = $1"};
    // Device and user data end up in the same connection row. Columns come back as text, so the
    // number 7812 is compared as "7812".
    EXPECT_THAT(Query(Database(), connection, id),
                ElementsAre(SqlRow{"Debian GNU/Linux 12", "7812", "d-42", "player-1"}));
    static constexpr SqlStatement views{
        1002, "SELECT ad_id, ad_identifier, game_id FROM ad_views WHERE connection_id = $1 ORDER BY id"};
    // The request path holds the connection id, the ad id and the ad identifier but no game, so
    // the game stored with each view has to come from the connection.
    EXPECT_THAT(Query(Database(), views, id),
                ElementsAre(SqlRow{"Android_rewardedVideo", "rewarded", kGame}, SqlRow{"Android_banner", "banner", kGame}));
}

TEST_P(PublicApiTest, RefusedRequestsGetAJsonErrorAndStoreNothing) {
    const std::string id = Connect();
    // Has the shape of a real id, 32 characters from 0-9 and a-f, but belongs to no connection. It
    // therefore tests the lookup, while "not-an-id" tests the shape; both must end in 404.
    const std::string unknown(32, 'a');
    const std::string device = "/api/public/connection/" + id + "/device";
    struct Case {
        const char* method;
        std::string path;
        std::string body;
        int status;
    };
    // Each case breaks one thing. The 20 KiB of spaces is not JSON either, yet must give 413 and
    // not 400, so size has to be judged before content. The device bodies lack the memory, give a
    // negative one, or name a connection other than the one in the path. For ad views, an empty
    // connection id is a 404 but an empty identifier is a 400.
    const Case cases[] = {
        {"POST", "/api/public/connection/new", "not json", 400},
        {"POST", "/api/public/connection/new", R"({"gameId": 5})", 400},
        {"POST", "/api/public/connection/new", R"({"gameId": "no-such-game"})", 404},
        {"POST", "/api/public/connection/new", std::string(20 * 1024, ' '), 413},
        {"POST", "/api/public/connection/" + unknown + "/ping", "{}", 404},
        {"POST", "/api/public/connection/not-an-id/ping", "{}", 404},
        {"POST", device, R"({"device": {"operatingSystem": "x", "uniqueId": "u"}})", 400},
        {"POST", device, R"({"device": {"operatingSystem": "x", "memory": -1, "uniqueId": "u"}})", 400},
        {"POST", device, json{{"device", {{"operatingSystem", "x"}, {"memory", 1}, {"uniqueId", "u"}}},
                              {"connectionId", unknown}}.dump(), 400},
        {"POST", "/api/public/connection/" + id + "/user", "{}", 400},
        {"GET", "/api/public/viewad//Android_banner/banner", "", 404},
        {"GET", "/api/public/viewad/" + id + "/Android_banner/", "", 400},
        {"GET", "/api/public/viewad/" + unknown + "/Android_banner/banner", "", 404},
        {"GET", "/api/public/nothing-here", "", 404},
    };
    for (const Case& c : cases) {
        // The body is cut to 80 characters to keep the 20 KiB case from flooding the failure
        // message.
        SCOPED_TRACE(std::string(c.method) + " " + c.path + " " + c.body.substr(0, 80));
        const auto result = std::string(c.method) == "GET" ? Get(c.path) : Post(c.path, c.body);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        EXPECT_TRUE(Body(result)["error"].is_string()) << result->body;
        ExpectDateHeader(result);
    }
    // Three counts in one row: connections, ad views, and connections holding device or user data.
    // The expected 1, 0, 0 leaves just the connection opened at the top of the test, still without
    // any details.
    static constexpr SqlStatement counts{
        1003, "SELECT (SELECT COUNT(*) FROM connections), (SELECT COUNT(*) FROM ad_views), "
              "(SELECT COUNT(*) FROM connections WHERE operating_system IS NOT NULL OR user_id IS NOT NULL) "
              "WHERE $1 <> ''"};
    EXPECT_THAT(Query(Database(), counts, id), ElementsAre(SqlRow{"1", "0", "0"}));
}

// With three requests per connection and two connections per address, the statuses below depend on
// the exact number and order of requests. Adding or moving a request to either connection shifts
// which one is refused.
TEST_P(PublicApiTest, EachConnectionHasItsOwnRateAndEachAddressItsConnectionRate) {
    ServiceSettings settings;
    settings.limits.requestsPerConnectionPerMinute = 3;
    settings.limits.connectionsPerAddressPerMinute = 2;
    Start(settings);
    // Counts belong to one-minute windows. If the minute turned halfway through, they would start
    // again and an expected 429 would come back as 200.
    StayInOneMinute();
    const std::string first = Connect(); // counts as the first request of its connection
    const std::string second = Connect();
    // The third connection from this address within the minute, one more than allowed.
    EXPECT_EQ(Post("/api/public/connection/new", R"({"gameId":"skatepark-test"})")->status, 429);

    const std::string ping = "/api/public/connection/" + first + "/ping";
    // Connecting was request one, so these two pings are the second and third, and the next ping
    // is the first to be refused.
    EXPECT_EQ(Post(ping, "{}")->status, 200);
    EXPECT_EQ(Post(ping, "{}")->status, 200);
    const auto limited = Post(ping, "{}");
    EXPECT_EQ(limited->status, 429);
    EXPECT_TRUE(Body(limited)["error"].is_string());
    // The wait can't be longer than the one-minute window. A missing or non-numeric header makes
    // stoi throw, which also fails the test.
    const int retryAfter = std::stoi(limited->get_header_value("Retry-After"));
    EXPECT_GE(retryAfter, 1);
    EXPECT_LE(retryAfter, 60);
    // The first connection has used up its rate, but the second has its own count and stands at
    // two of three after this ping.
    EXPECT_EQ(Post("/api/public/connection/" + second + "/ping", "{}")->status, 200);

    // Over the rate, device, user and ad view are refused and store nothing; an ad view within it is stored.
    const json device{{"device", {{"operatingSystem", "x"}, {"memory", 1}, {"uniqueId", "u"}}}};
    EXPECT_EQ(Post("/api/public/connection/" + first + "/device", device.dump())->status, 429);
    EXPECT_EQ(Post("/api/public/connection/" + first + "/user", R"({"userId": "p"})")->status, 429);
    static constexpr SqlStatement changed{
        1005, "SELECT COUNT(*) FROM connections WHERE (operating_system IS NOT NULL OR user_id IS NOT NULL) "
              "AND $1 <> ''"};
    EXPECT_THAT(Query(Database(), changed, first), ElementsAre(SqlRow{"0"}));
    EXPECT_EQ(Get("/api/public/viewad/" + first + "/Android_banner/banner")->status, 429);
    // This is the second connection's third request, so it is stored; the same request again is
    // the fourth and is refused. Exactly one row must therefore exist, and it must belong to the
    // second connection.
    EXPECT_EQ(Get("/api/public/viewad/" + second + "/Android_banner/banner")->status, 200);
    EXPECT_EQ(Get("/api/public/viewad/" + second + "/Android_banner/banner")->status, 429);
    static constexpr SqlStatement viewers{1004, "SELECT connection_id FROM ad_views WHERE $1 <> ''"};
    EXPECT_THAT(Query(Database(), viewers, first), ElementsAre(SqlRow{second}));
}

TEST_P(PublicApiTest, TheAddressEchoAnswersInPlainText) {
    const auto result = Get("/api/public/ip?format=text");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    // The test client connects over loopback. The comparison is exact, so quotes or a trailing
    // line break would fail it.
    EXPECT_EQ(result->body, "127.0.0.1");
    EXPECT_EQ(result->get_header_value("Content-Type"), "text/plain");
    ExpectDateHeader(result);
}

INSTANTIATE_TEST_SUITE_P(Engines, PublicApiTest, ::testing::Values(Engine::Sqlite, Engine::Postgres), ParamName);

} // namespace
} // namespace Fernix::WebService::Testing
