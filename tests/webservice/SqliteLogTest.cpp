// The SQLite file's write-ahead log is copied back while the service runs: soon after it grows, and it
// stays bounded under a constant stream of commits, and every commit reaches the file.

#include "support/TestDatabase.h"

#include "webservice/storage/SqlDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace Fernix::WebService::Testing {
namespace {

namespace fs = std::filesystem;

constexpr SqlStatement kInsertGame{3101, "INSERT INTO games (game_id, name, created_at) VALUES ($1, $1, 0)"};
constexpr SqlStatement kCountGames{3102, "SELECT COUNT(*) FROM games"};

class SqliteLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string skip;
        m_test = TestDatabase::Create(Engine::Sqlite, skip);
        m_database = OpenDatabase(m_test->Database());
    }

    // Each commit writes two pages of 4 KiB (the row and its key) to the log.
    void Commit(int count) {
        for (int end = m_commits + count; m_commits < end; ++m_commits) {
            const SqlValue id[]{"game-" + std::to_string(m_commits)};
            m_database->Run(kInsertGame, id);
            if (m_commits % 250 == 0) m_largestLog = std::max(m_largestLog, fs::file_size(Log()));
        }
    }

    fs::path File() const { return m_test->Database().substr(std::string_view("sqlite:").size()); }
    fs::path Log() const { return File().string() + "-wal"; }

    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<SqlDatabase> m_database;
    int m_commits = 0;
    std::uintmax_t m_largestLog = 0;
};

TEST_F(SqliteLogTest, IsCopiedBackWhileTheServiceRunsStaysBoundedAndLosesNoCommit) {
    Commit(3'000); // 6,000 pages: several copies due, far below where the writer would copy the log itself
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (fs::file_size(File()) < 64 * 1024 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(fs::file_size(File()), 64 * 1024) << "the rows never left the log";

    Commit(9'000); // about 100 MB of log had none of it been copied back
    EXPECT_LE(m_largestLog, std::uintmax_t{70} << 20);
    m_database.reset();
    EXPECT_THAT(OpenDatabase(m_test->Database())->Run(kCountGames, {}),
                ::testing::ElementsAre(SqlRow{std::to_string(m_commits)}));
}

} // namespace
} // namespace Fernix::WebService::Testing
