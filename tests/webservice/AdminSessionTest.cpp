// The live-operations page's side of admin access: login, session cookie, CSRF, logout, the page
// itself, and the overview it draws.

#include "support/Clock.h"
#include "support/ServiceTest.h"

#include <gmock/gmock.h>

namespace Fernix::WebService::Testing {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

class AdminSessionTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        if (IsSkipped()) return;
        ServiceSettings settings;
        settings.admin = AdminCredentials{"studio", "secret"};
        Start(settings);
    }

    // Logs in; returns the Cookie header value and the CSRF token.
    std::pair<std::string, std::string> LogIn() {
        const auto result = Post("/api/admin/login", R"({"user":"studio","password":"secret"})");
        EXPECT_EQ(result->status, 200) << result->body;
        const std::string setCookie = result->get_header_value("Set-Cookie");
        return {setCookie.substr(0, setCookie.find(';')), Body(result)["csrf"]};
    }

    httplib::Result Change(const std::string& cookie, const std::optional<std::string>& csrf) {
        httplib::Headers headers{{"Cookie", cookie}};
        if (csrf) headers.emplace("X-CSRF-Token", *csrf);
        return Post(std::string("/api/admin/games/") + kGame + "/events", R"({"identifier":"winter"})", headers);
    }
};

TEST_P(AdminSessionTest, ALoginGivesAnHttpOnlySameSiteCookieAndChangesNeedItsCsrfToken) {
    const auto wrong = Post("/api/admin/login", R"({"user":"studio","password":"nope"})");
    EXPECT_EQ(wrong->status, 401);
    EXPECT_FALSE(wrong->has_header("Set-Cookie"));

    const auto result = Post("/api/admin/login", R"({"user":"studio","password":"secret"})");
    ASSERT_EQ(result->status, 200);
    const std::string setCookie = result->get_header_value("Set-Cookie");
    EXPECT_THAT(setCookie, ::testing::MatchesRegex("fernix_admin_session=[0-9a-f]{64}; Path=/; HttpOnly; "
                                                   "SameSite=Strict; Max-Age=28800"));
    const std::string cookie = setCookie.substr(0, setCookie.find(';'));
    const std::string csrf = Body(result)["csrf"];
    EXPECT_THAT(csrf, ::testing::MatchesRegex("[0-9a-f]{64}"));

    EXPECT_EQ(Get("/api/admin/games", {{"Cookie", cookie}})->status, 200);
    EXPECT_EQ(Body(Get("/api/admin/session", {{"Cookie", cookie}}))["csrf"], csrf);
    for (const std::optional<std::string>& token : {std::optional<std::string>{}, std::optional<std::string>{"0"},
                                                    std::optional<std::string>{csrf.substr(1) + "0"}}) {
        const auto refused = Change(cookie, token);
        EXPECT_EQ(refused->status, 403);
        EXPECT_THAT(Body(refused)["error"].get<std::string>(), HasSubstr("CSRF"));
    }
    EXPECT_TRUE(Data().Events(kGame).empty());
    EXPECT_EQ(Change(cookie, csrf)->status, 201);
    EXPECT_EQ(Change("fernix_admin_session=" + std::string(64, 'a'), csrf)->status, 401);
}

TEST_P(AdminSessionTest, PasswordGuessingIsCutOffAfterTenTriesAMinute) {
    StayInOneMinute();
    for (int attempt = 0; attempt < 10; ++attempt)
        EXPECT_EQ(Post("/api/admin/login", R"({"user":"studio","password":"guess"})")->status, 401);
    const auto limited = Post("/api/admin/login", R"({"user":"studio","password":"secret"})");
    EXPECT_EQ(limited->status, 429);
    EXPECT_FALSE(limited->has_header("Set-Cookie"));
}

TEST_P(AdminSessionTest, LogoutEndsTheSessionEverywhere) {
    const auto [cookie, csrf] = LogIn();
    EXPECT_EQ(Post("/api/admin/logout", "{}", {{"Cookie", cookie}})->status, 403); // logout is a change too
    const auto logout = Post("/api/admin/logout", "{}", {{"Cookie", cookie}, {"X-CSRF-Token", csrf}});
    EXPECT_EQ(logout->status, 200);
    EXPECT_THAT(logout->get_header_value("Set-Cookie"), HasSubstr("Max-Age=0"));
    ServiceSettings settings;
    settings.admin = AdminCredentials{"studio", "secret"};
    Start(settings); // another instance on the same database
    const auto after = Get("/api/admin/games", {{"Cookie", cookie}});
    EXPECT_EQ(after->status, 401);
    EXPECT_FALSE(after->has_header("WWW-Authenticate")) << "a page session must not get the browser's own login";
    EXPECT_EQ(Get("/api/admin/session", {{"Cookie", cookie}})->status, 401);
}

TEST_P(AdminSessionTest, CrossSiteFormsCannotChangeAnythingEvenWithCachedBasicCredentials) {
    const auto [cookie, csrf] = LogIn();
    const httplib::Headers basic{{"Authorization", "Basic c3R1ZGlvOnNlY3JldA=="}, {"Cookie", cookie}};
    const std::pair<const char*, const char*> forms[] = {
        {"application/x-www-form-urlencoded", "gameId=forged&user=studio&password=secret"},
        {"text/plain", R"({"gameId":"forged"})"},
        {"multipart/form-data; boundary=b", "--b\r\nContent-Disposition: form-data; name=\"gameId\"\r\n\r\nforged\r\n--b--\r\n"},
    };
    for (const auto& [type, body] : forms) {
        EXPECT_EQ(Client().Post("/api/admin/games", basic, body, type)->status, 415) << type;
        EXPECT_EQ(Client().Post("/api/admin/login", body, type)->status, 415) << type;
    }
    EXPECT_FALSE(Data().GameExists("forged"));
}

TEST_P(AdminSessionTest, ThePageIsServedWithItsChartLibraryAndIsOffWithoutCredentials) {
    const auto page = Get("/admin/");
    ASSERT_EQ(page->status, 200);
    EXPECT_THAT(page->get_header_value("Content-Type"), HasSubstr("text/html"));
    EXPECT_THAT(page->body, HasSubstr("<title>Live operations</title>"));
    EXPECT_THAT(page->get_header_value("Content-Security-Policy"), HasSubstr("default-src 'self'"));
    EXPECT_EQ(Get("/admin/app.js")->status, 200);
    const auto charts = Get("/admin/vendor/chart.umd.js");
    EXPECT_EQ(charts->status, 200) << "run scripts/install-deps.sh (npm ci in web/)";
    EXPECT_THAT(charts->body, HasSubstr("Chart"));
    EXPECT_EQ(Get("/admin/../CMakeLists.txt")->status, 404);
    EXPECT_EQ(Get("/admin/index.html.bak")->status, 404);

    Start(ServiceSettings{});
    const auto off = Get("/admin/");
    EXPECT_EQ(off->status, 403);
    EXPECT_THAT(off->body, HasSubstr("FERNIX_ADMIN_USER"));
    EXPECT_EQ(Post("/api/admin/login", R"({"user":"studio","password":"secret"})")->status, 403);
}

TEST_P(AdminSessionTest, TheOverviewCountsTheLastFourteenDays) {
    const auto now = NowSeconds();
    const auto day = [](std::int64_t seconds) { return seconds / 86400; };
    // Two players now, one three days ago, one long ago (outside the window, not active).
    for (const auto& [id, created, os] : {std::tuple<const char*, std::int64_t, const char*>{"c1", now, "Debian"},
                                          {"c2", now, "Windows"}, {"c3", now - 3 * 86400, "Debian"},
                                          {"c4", now - 20 * 86400, "Debian"}}) {
        const std::string connection = std::string(31, '0') + (id + 1);
        ASSERT_TRUE(Data().CreateConnection(connection, kGame, "127.0.0.1", created, created / 60));
        Data().SetDevice(connection, {os, 1024, id});
        Data().AddAdView(connection, kGame, "Android_banner", "banner", created);
        if (created == now) Data().AddAdView(connection, kGame, "Android_rewarded", "rewarded", created);
    }
    const auto result = Get(std::string("/api/admin/games/") + kGame + "/overview",
                            {{"Authorization", "Basic c3R1ZGlvOnNlY3JldA=="}});
    ASSERT_EQ(result->status, 200) << result->body;
    const json overview = Body(result);
    EXPECT_EQ(overview["days"], 14);
    EXPECT_EQ(overview["firstDay"], FormatDay(day(now) - 13));
    EXPECT_EQ(overview["connectionsPerDay"],
              (json::array({{{"day", FormatDay(day(now) - 3)}, {"count", 1}}, {{"day", FormatDay(day(now))}, {"count", 2}}})));
    EXPECT_EQ(overview["activePlayers"], 2);
    EXPECT_EQ(overview["devicesByOs"],
              (json::array({{{"operatingSystem", "Debian"}, {"count", 3}}, {{"operatingSystem", "Windows"}, {"count", 1}}})));
    EXPECT_EQ(overview["adViewsPerDay"],
              (json::array({{{"day", FormatDay(day(now) - 3)}, {"adIdentifier", "banner"}, {"count", 1}},
                            {{"day", FormatDay(day(now))}, {"adIdentifier", "banner"}, {"count", 2}},
                            {{"day", FormatDay(day(now))}, {"adIdentifier", "rewarded"}, {"count", 2}}})));
}

INSTANTIATE_TEST_SUITE_P(Engines, AdminSessionTest, ::testing::Values(Engine::Sqlite, Engine::Postgres), ParamName);

} // namespace
} // namespace Fernix::WebService::Testing
