// The SQLite file's write-ahead log is copied back while the service runs: it stays bounded under a
// constant stream of commits, and every commit reaches the file.

#include "support/TestDatabase.h"

#include "webservice/storage/SqlDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace Fernix::WebService::Testing {
namespace {

constexpr SqlStatement kInsertGame{3101, "INSERT INTO games (game_id, name, created_at) VALUES ($1, $1, 0)"};
constexpr SqlStatement kCountGames{3102, "SELECT COUNT(*) FROM games"};

TEST(SqliteLogTest, StaysBoundedUnderAConstantStreamOfCommitsAndLosesNoneOfThem) {
    std::string skip;
    const auto test = TestDatabase::Create(Engine::Sqlite, skip);
    const std::filesystem::path log = test->Database().substr(std::string_view("sqlite:").size()) + "-wal";
    // Each commit writes two pages (the row and its key) of 4 KiB: about 100 MB of log without copying.
    constexpr int kCommits = 12'000;
    constexpr std::uintmax_t kMostLogBytes = 70 << 20;
    std::uintmax_t largestLog = 0;
    {
        const auto database = OpenDatabase(test->Database());
        for (int i = 0; i < kCommits; ++i) {
            const SqlValue id[]{"game-" + std::to_string(i)};
            database->Run(kInsertGame, id);
            if (i % 250 == 0) largestLog = std::max(largestLog, std::filesystem::file_size(log));
        }
    }
    EXPECT_LE(largestLog, kMostLogBytes);
    EXPECT_THAT(OpenDatabase(test->Database())->Run(kCountGames, {}),
                ::testing::ElementsAre(SqlRow{std::to_string(kCommits)}));
}

} // namespace
} // namespace Fernix::WebService::Testing
