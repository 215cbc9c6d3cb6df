// The service the game starts for itself.

#include "webservice/EmbeddedService.h"

#include "webservice/ConnectionIds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <regex>

namespace Fernix::WebService {
namespace {

namespace fs = std::filesystem;

class EmbeddedServiceTest : public ::testing::Test {
protected:
    void TearDown() override { fs::remove_all(m_folder); }

    const fs::path m_folder = fs::temp_directory_path() / ("fernix-embedded-" + NewConnectionId());
};

// "http://127.0.0.1:PORT/api/" split into the client's origin and the path prefix.
httplib::Result Post(const std::string& baseUrl, const std::string& path, const std::string& body) {
    const auto api = baseUrl.find("/api/");
    httplib::Client client(baseUrl.substr(0, api));
    return client.Post((baseUrl.substr(api) + path).c_str(), body, "application/json");
}

TEST_F(EmbeddedServiceTest, AFreshMachineConnectsAndItsDataOutlivesARestart) {
    const fs::path database = m_folder / "not" / "yet" / "service.db";
    std::string connectionId;
    {
        const auto service = EmbeddedService::Start({database, "fernix-skatepark"});
        EXPECT_TRUE(std::regex_match(service->BaseUrl(), std::regex(R"(http://127\.0\.0\.1:[0-9]+/api/)")))
            << service->BaseUrl();
        const auto reply = Post(service->BaseUrl(), "public/connection/new", R"({"gameId":"fernix-skatepark"})");
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->status, 200) << reply->body;
        connectionId = nlohmann::json::parse(reply->body)["connectionId"];
        EXPECT_TRUE(fs::exists(database.string() + "-wal")) << "the database is not in WAL mode";
    }
    const auto again = EmbeddedService::Start({database, "fernix-skatepark"});
    const auto ping = Post(again->BaseUrl(), "public/connection/" + connectionId + "/ping", R"({"pingData": {}})");
    ASSERT_TRUE(ping);
    EXPECT_EQ(ping->status, 200) << ping->body;
}

TEST_F(EmbeddedServiceTest, TwoServicesTakeTwoPorts) {
    const auto first = EmbeddedService::Start({m_folder / "a.db", "game"});
    const auto second = EmbeddedService::Start({m_folder / "b.db", "game"});
    EXPECT_NE(first->BaseUrl(), second->BaseUrl());
}

TEST_F(EmbeddedServiceTest, StartFailuresSayWhatIsWrong) {
    fs::create_directories(m_folder / "a-folder.db");
    const struct {
        EmbeddedServiceOptions options;
        const char* message;
    } cases[] = {
        {{m_folder / "service.db", ""}, "needs a game id"},
        {{m_folder / "a-folder.db", "game"}, "did not start: Cannot open the database"},
    };
    for (const auto& c : cases) {
        try {
            EmbeddedService::Start(c.options);
            ADD_FAILURE() << "started with " << c.options.databaseFile;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message));
        }
    }
}

} // namespace
} // namespace Fernix::WebService
