// The admin API: credentials, games, events and ad settings, and their effect on the next connection.

#include "support/Clock.h"
#include "support/ServiceTest.h"

#include "webservice/AdminValues.h"

#include <gmock/gmock.h>

namespace Fernix::WebService::Testing {
namespace {

using nlohmann::json;

const AdminCredentials kAdmin{"studio", "correct horse"};

// "Basic " + Base64 of user:password.
std::string Basic(const std::string& userColonPassword) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < userColonPassword.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, userColonPassword.size() - i);
        unsigned bits = 0;
        for (std::size_t k = 0; k < 3; ++k)
            bits = bits << 8 | (k < n ? static_cast<unsigned char>(userColonPassword[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? alphabet[(bits >> (18 - 6 * k)) & 63] : '=';
    }
    return "Basic " + out;
}

class AdminApiTest : public ServiceTest {
protected:
    void StartWithAdmin() {
        ServiceSettings settings;
        settings.admin = kAdmin;
        Start(settings);
    }
    httplib::Headers Auth() const { return {{"Authorization", Basic(kAdmin.user + ":" + kAdmin.password)}}; }
    httplib::Result Send(const char* method, const std::string& path, const std::string& body = "") {
        httplib::Client client(Url(""));
        const std::string m = method;
        if (m == "GET") return client.Get(path.c_str(), Auth());
        if (m == "POST") return client.Post(path.c_str(), Auth(), body, "application/json");
        if (m == "PUT") return client.Put(path.c_str(), Auth(), body, "application/json");
        return client.Delete(path.c_str(), Auth());
    }
    json ActiveEventsOfANewConnection() {
        return Body(Post("/api/public/connection/new", json{{"gameId", kGame}}.dump()))["gameData"]["activeEvents"];
    }
};

TEST_P(AdminApiTest, IsOffWithoutConfiguredCredentials) {
    const auto result = Get("/api/admin/games", Auth());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 403);
    EXPECT_THAT(Body(result)["error"].get<std::string>(), ::testing::HasSubstr("FERNIX_ADMIN_USER"));
}

TEST_P(AdminApiTest, RefusesEverythingButTheConfiguredCredentials) {
    StartWithAdmin();
    const std::string wrong[] = {"", Basic("studio:wrong"), Basic("other:correct horse"), Basic("studio:"),
                                 Basic("studio:correct horse "), "Basic !!!!", "Bearer abc",
                                 "basic " + Basic("studio:correct horse").substr(6)};
    for (const std::string& authorization : wrong) {
        SCOPED_TRACE(authorization);
        httplib::Headers headers;
        if (!authorization.empty()) headers.emplace("Authorization", authorization);
        const auto list = Get("/api/admin/games", headers);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->status, 401);
        EXPECT_TRUE(list->has_header("WWW-Authenticate"));
        EXPECT_TRUE(Body(list)["error"].is_string());
        EXPECT_EQ(Post("/api/admin/games", R"({"gameId":"sneaky"})", headers)->status, 401);
    }
    EXPECT_FALSE(Data().GameExists("sneaky"));
    const auto allowed = Get("/api/admin/games", Auth());
    EXPECT_EQ(allowed->status, 200);
    EXPECT_EQ(Body(allowed), json::parse(R"([{"gameId":"skatepark-test","name":"Skatepark"}])"));
}

TEST_P(AdminApiTest, GamesAreCreatedOnceWithValidIds) {
    StartWithAdmin();
    EXPECT_EQ(Send("POST", "/api/admin/games", R"({"gameId":"second-game","name":"Second"})")->status, 201);
    EXPECT_EQ(Send("POST", "/api/admin/games", R"({"gameId":"second-game"})")->status, 409);
    EXPECT_EQ(Send("POST", "/api/admin/games", R"({"gameId":"has space"})")->status, 400);
    EXPECT_EQ(Send("POST", "/api/admin/games", R"({"gameId":"x","name":7})")->status, 400);
    EXPECT_EQ(Body(Send("GET", "/api/admin/games")).size(), 2u);
    EXPECT_EQ(Post("/api/public/connection/new", R"({"gameId":"second-game"})")->status, 200);
}

TEST_P(AdminApiTest, AnEventSwitchedOnReachesTheNextConnectionAndGoesAwayWhenDeleted) {
    StartWithAdmin();
    const std::string events = std::string("/api/admin/games/") + kGame + "/events";
    EXPECT_EQ(Send("POST", events, R"({"identifier":"winter"})")->status, 201);
    EXPECT_EQ(ActiveEventsOfANewConnection(), json::array());

    EXPECT_EQ(Send("PUT", events + "/winter", R"({"active":true})")->status, 200);
    EXPECT_EQ(ActiveEventsOfANewConnection(), json::parse(R"([{"EventIdentifier":"winter"}])"));

    const std::string later = FormatUtcTime(NowSeconds() + 86400);
    const auto windowed = Send("PUT", events + "/winter", json{{"active", true}, {"startsAt", later}}.dump());
    EXPECT_EQ(windowed->status, 200);
    EXPECT_EQ(ActiveEventsOfANewConnection(), json::array());
    EXPECT_EQ(Body(Send("GET", events)),
              (json::array({{{"identifier", "winter"}, {"active", true}, {"startsAt", later}, {"endsAt", nullptr}}})));

    EXPECT_EQ(Send("DELETE", events + "/winter")->status, 200);
    EXPECT_EQ(Send("DELETE", events + "/winter")->status, 404);
    EXPECT_EQ(Body(Send("GET", events)), json::array());
}

TEST_P(AdminApiTest, RefusesBadEventsAndAdSettingsWithTheReason) {
    StartWithAdmin();
    const std::string game = std::string("/api/admin/games/") + kGame;
    ASSERT_EQ(Send("POST", game + "/events", R"({"identifier":"winter","active":true})")->status, 201);
    struct Case {
        const char* method;
        std::string path;
        std::string body;
        int status;
        const char* reason;
    };
    const Case cases[] = {
        {"POST", game + "/events", R"({"identifier":"two words"})", 400, "identifier"},
        {"POST", game + "/events", R"({"identifier":"a","active":"yes"})", 400, "active"},
        {"POST", game + "/events", R"({"identifier":"a","startsAt":"tomorrow"})", 400, "startsAt"},
        {"POST", game + "/events", R"({"identifier":"a","startsAt":"2026-02-30T00:00:00Z"})", 400, "startsAt"},
        // Only what the service writes back the same: four digits from 1970 on, no blanks or signs.
        {"POST", game + "/events", R"({"identifier":"a","startsAt":"0899-12-24T18:00:00Z"})", 400, "startsAt"},
        {"POST", game + "/events", R"({"identifier":"a","startsAt":"+899-12-24T18:00:00Z"})", 400, "startsAt"},
        {"POST", game + "/events", R"({"identifier":"a","startsAt":"2026-12-24T 8:00:00Z"})", 400, "startsAt"},
        {"POST", game + "/events",
         R"({"identifier":"a","startsAt":"2026-12-24T00:00:00Z","endsAt":"2026-12-23T00:00:00Z"})", 400, "after"},
        {"POST", game + "/events", R"({"identifier":"winter"})", 409, "exists"},
        {"POST", "/api/admin/games/no-such-game/events", R"({"identifier":"a"})", 404, "unknown game"},
        {"PUT", game + "/events/summer", R"({"active":true})", 404, "unknown event"},
        {"PUT", game + "/events/winter", R"({})", 400, "active"},
        {"PUT", game + "/adsettings", R"({"unityAds":{"rewarded":5}})", 400, "adsettings.unityAds.rewarded"},
        {"PUT", game + "/adsettings", R"({"unityAds":{"colour":"red"}})", 400, "unknown member adsettings.unityAds.colour"},
        {"PUT", game + "/adsettings", R"({"admob":{"android":{"banner":[]}}})", 400, "adsettings.admob.android.banner"},
        {"PUT", game + "/adsettings", json{{"admob", {{"_id", std::string(201, 'x')}}}}.dump(), 400, "200 bytes"},
        {"PUT", game + "/adsettings", R"({"facebook":{}})", 400, "unknown member adsettings.facebook"},
        {"PUT", game + "/adsettings", R"([])", 400, "must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path + " " + c.body);
        const auto result = Send(c.method, c.path, c.body);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        EXPECT_THAT(Body(result)["error"].get<std::string>(), ::testing::HasSubstr(c.reason));
    }
    EXPECT_EQ(Body(Send("GET", game + "/adsettings")), json::object());
    EXPECT_EQ(Body(Send("GET", game + "/events")).size(), 1u);
}

TEST_P(AdminApiTest, SavedAdSettingsReachTheNextConnection) {
    StartWithAdmin();
    const std::string settings =
        R"({"unityAds":{"rewarded":"rewardedVideo2","bannerid":"banner2"},"admob":{"ios":{"reward":"r-ios"}}})";
    ASSERT_EQ(Send("PUT", std::string("/api/admin/games/") + kGame + "/adsettings", settings)->status, 200);
    const auto reply = Body(Post("/api/public/connection/new", json{{"gameId", kGame}}.dump()));
    EXPECT_EQ(reply["gameData"]["adsettings"], json::parse(settings));
}

INSTANTIATE_TEST_SUITE_P(Engines, AdminApiTest, ::testing::Values(Engine::Sqlite, Engine::Postgres), ParamName);

} // namespace
} // namespace Fernix::WebService::Testing
