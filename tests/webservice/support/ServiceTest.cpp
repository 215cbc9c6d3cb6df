/*
 * Gives each test a web service of its own over a fresh database, reached through a real HTTP
 * client. SetUp builds database, service, host and client in that order, because each is made from
 * the one before, and Start can rebuild the last three on the same data. The request helpers
 * return raw results, which Body turns into JSON without raising.
 */
#include "ServiceTest.h"

#include "webservice/storage/SqlDatabase.h"

#include <chrono>

namespace Fernix::WebService::Testing {

void ServiceTest::SetUp() {
    std::string skipReason;
    m_database = TestDatabase::Create(GetParam(), skipReason);
    if (!m_database) GTEST_SKIP() << skipReason;
    Start(ServiceSettings{});
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    Data().CreateGame(kGame, "Skatepark", std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

void ServiceTest::TearDown() {
    // Users go before what they use. This also runs after a skipped SetUp, when these pointers are
    // still null.
    m_httpClient.reset();
    m_host.reset();
    m_service.reset();
}

void ServiceTest::Start(const ServiceSettings& settings) {
    m_httpClient.reset();
    m_host.reset();
    m_service.reset();
    auto database = OpenDatabase(m_database->Database());
    // Kept for Database(), and read before ownership is passed on.
    m_sql = database.get();
    m_service = std::make_unique<WebService>(std::move(database), settings);
    m_host = std::make_unique<ServiceHost>(*m_service, "127.0.0.1", 0);
    m_httpClient = std::make_unique<httplib::Client>(m_host->Origin());
    m_httpClient->set_read_timeout(std::chrono::seconds(10));
}

httplib::Result ServiceTest::Post(const std::string& path, const std::string& body, const httplib::Headers& headers) {
    return m_httpClient->Post(path.c_str(), headers, body, "application/json");
}

httplib::Result ServiceTest::Get(const std::string& path, const httplib::Headers& headers) {
    return m_httpClient->Get(path.c_str(), headers);
}

std::string ServiceTest::Connect(const std::string& gameId) {
    const auto result = Post("/api/public/connection/new", nlohmann::json{{"gameId", gameId}}.dump());
    // A failed expectation does not return here: without a reply Body gives {}, so the id comes
    // back empty.
    EXPECT_TRUE(result && result->status == 200) << (result ? result->body : "no reply");
    return Body(result).value("connectionId", "");
}

nlohmann::json Body(const httplib::Result& result) {
    if (!result) return nlohmann::json::object();
    auto parsed = nlohmann::json::parse(result->body, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json::object() : parsed;
}

std::string ParamName(const ::testing::TestParamInfo<Engine>& info) { return EngineName(info.param); }

} // namespace Fernix::WebService::Testing
