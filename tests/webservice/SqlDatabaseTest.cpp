// Units of statements run together on each engine: all or none kept, and committed before they return.

#include "support/TestDatabase.h"

#include "webservice/storage/SqlDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace Fernix::WebService::Testing {
namespace {

using ::testing::ElementsAre;

// The tests below rely on game_id being unique: inserting the same id twice is how they make a
// unit fail.
constexpr SqlStatement kInsertGame{3001, "INSERT INTO games (game_id, name, created_at) VALUES ($1, $2, 0)"};
constexpr SqlStatement kFindGame{3002, "SELECT name FROM games WHERE game_id = $1"};
constexpr SqlStatement kCountGames{3003, "SELECT COUNT(*) FROM games"};

class SqlDatabaseTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override {
        std::string skip;
        m_test = TestDatabase::Create(GetParam(), skip);
        // Skipping here returns from SetUp and keeps the test body from running, so no test meets
        // a null m_database.
        if (!m_test) GTEST_SKIP() << skip;
        m_database = OpenDatabase(m_test->Database());
    }

    // The array behind the initializer list lives until the end of the calling expression, long
    // enough for the span to stay valid while the unit runs.
    std::vector<std::vector<SqlRow>> Together(std::initializer_list<SqlCall> calls) const {
        return m_database->RunTogether(std::span<const SqlCall>(calls.begin(), calls.size()));
    }

    // Takes the handle as a parameter so that a test can also look through a second one.
    std::vector<SqlRow> Find(SqlDatabase& database, const std::string& gameId) const {
        const SqlValue id[]{gameId};
        return database.Run(kFindGame, id);
    }

    // Members are destroyed in reverse order, so the handle in m_database is gone before the
    // TestDatabase it was opened on.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<SqlDatabase> m_database;
};

TEST_P(SqlDatabaseTest, AUnitSeesItsOwnChangesAndKeepsAllOrNoneOfThem) {
    const SqlValue first[]{std::string("first"), std::string("First")};
    const SqlValue firstId[]{std::string("first")};
    const auto results = Together({{kInsertGame, first}, {kFindGame, firstId}});
    // One list of rows comes back for each statement, in order: none for the insert, then the row
    // that the same unit has just written.
    EXPECT_THAT(results, ElementsAre(ElementsAre(), ElementsAre(SqlRow{"First"})));

    const SqlValue second[]{std::string("second"), std::string("Second")};
    // The first insert is valid by itself and the second one fails, so finding "second" afterwards
    // would mean that half a unit was kept.
    EXPECT_THROW(Together({{kInsertGame, second}, {kInsertGame, first}}), DatabaseError); // first exists
    EXPECT_THAT(Find(*m_database, "second"), ElementsAre());

    const SqlValue third[]{std::string("third"), std::string("Third")};
    Together({{kInsertGame, third}, {kFindGame, firstId}}); // still usable after the failed unit
    EXPECT_THAT(Find(*m_database, "third"), ElementsAre(SqlRow{"Third"}));
}

TEST_P(SqlDatabaseTest, ConcurrentUnitsAreCommittedBeforeTheyReturnAndAFailingOneSpoilsNoOther) {
    const SqlValue taken[]{std::string("taken"), std::string("Taken")};
    m_database->Run(kInsertGame, taken);
    constexpr int kThreads = 16;
    constexpr int kUnits = 20;
    // One slot for each thread. No thread touches another's slot, so the counters need no lock,
    // and they are read only after the joins.
    std::vector<int> failures(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int u = 0; u < kUnits; ++u) {
                const std::string id = std::to_string(t) + "-" + std::to_string(u);
                const SqlValue game[]{id, id};
                const SqlValue gameId[]{id};
                try {
                    // Even units succeed. Odd ones first insert a new game and then the one
                    // already taken, so they fail with a row to undo.
                    if (u % 2 == 0) Together({{kInsertGame, game}, {kFindGame, gameId}});
                    else Together({{kInsertGame, game}, {kInsertGame, taken}});
                } catch (const DatabaseError&) {
                    ++failures[static_cast<std::size_t>(t)];
                }
            }
        });
    for (auto& thread : threads) thread.join();
    // Of the units 0 to 19 in each thread, the ten odd ones must fail and no others.
    EXPECT_THAT(failures, ::testing::Each(kUnits / 2));

    // Another handle sees only what was committed.
    const auto other = OpenDatabase(m_test->Database());
    // The taken game plus 16 threads with 10 good units each makes 161. The first handle is still
    // open, so closing it can't be what made the rows visible.
    EXPECT_THAT(other->Run(kCountGames, {}), ElementsAre(SqlRow{std::to_string(1 + kThreads * kUnits / 2)}));
    // Unit 4 of thread 3 is even and kept; unit 5 is odd, so its own insert must have been undone.
    EXPECT_THAT(Find(*other, "3-4"), ElementsAre(SqlRow{"3-4"}));
    EXPECT_THAT(Find(*other, "3-5"), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Engines, SqlDatabaseTest, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto& info) { return EngineName(info.param); });

} // namespace
} // namespace Fernix::WebService::Testing
