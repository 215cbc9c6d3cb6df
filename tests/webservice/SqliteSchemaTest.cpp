// The SQLite schema: an older file is brought up to date, and the statements a busy service runs
// most, and the overview of the live-operations page, are answered through indexes.

#include "webservice/ConnectionIds.h"
#include "webservice/storage/Schema.h"
#include "webservice/storage/SqlDatabase.h"
#include "webservice/storage/Statements.h"
#include "webservice/storage/Store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <iostream>
#include <regex>

namespace Fernix::WebService {
namespace {

namespace fs = std::filesystem;

class SqliteSchemaTest : public ::testing::Test {
protected:
    // Handles that are local to a test body are already closed by the time this runs.
    void TearDown() override { fs::remove_all(m_folder); }

    // Raw access, as an older build of the service left the file.
    void Execute(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(m_file.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        EXPECT_EQ(result, SQLITE_OK) << (error ? error : "");
        // The message is allocated by sqlite3_exec and belongs to the caller; sqlite3_free accepts
        // the null left when there was no error.
        sqlite3_free(error);
        sqlite3_close(db);
    }

    // The plan's lines for one statement, placeholders as SQLite writes them.
    std::vector<std::string> Plan(const SqlStatement& statement) const {
        // Turns $1 into ?1. Every dollar sign is replaced, so a statement checked here can't use
        // one for anything but a placeholder.
        std::string text = statement.text;
        for (char& c : text)
            if (c == '$') c = '?';
        sqlite3* db = nullptr;
        sqlite3_open(m_file.c_str(), &db);
        sqlite3_stmt* plan = nullptr;
        std::vector<std::string> lines;
        // Column 3 of each EXPLAIN QUERY PLAN row is the readable detail. Nothing is bound to the
        // placeholders, because the statement is explained and not run.
        if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + text).c_str(), -1, &plan, nullptr) == SQLITE_OK)
            while (sqlite3_step(plan) == SQLITE_ROW)
                lines.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
        else
            ADD_FAILURE() << sqlite3_errmsg(db);
        // Must come before the close: sqlite3_close refuses a connection that still has an open
        // statement. Finalizing the null left by a failed prepare does nothing.
        sqlite3_finalize(plan);
        sqlite3_close(db);
        return lines;
    }

    const fs::path m_folder = fs::temp_directory_path() / ("fernix-schema-" + NewConnectionId());
    // Creates the folder before the path in it is used, since SQLite creates a missing file but
    // not a missing folder. This needs m_folder to be declared first, as members are initialized
    // in the order of declaration.
    const fs::path m_file = (fs::create_directories(m_folder), m_folder / "service.db");
};

TEST_F(SqliteSchemaTest, AFileFromTheFirstVersionIsBroughtUpToDateKeepingItsData) {
    // Builds a file that has only the first migration and one game in it, without going through
    // OpenDatabase, so the open below has real work to do on existing data.
    Execute(std::string("CREATE TABLE schema_version (version INTEGER NOT NULL); INSERT INTO schema_version VALUES (0);") +
            SqliteMigrations()[0] + "INSERT INTO games VALUES ('old-game', 'Old', 1);");
    const auto database = OpenDatabase("sqlite:" + m_file.string());
    const Store store(*database);
    EXPECT_TRUE(store.GameExists("old-game"));
    store.CreateSession("digest", "csrf", 2'000'000'000, 1);
    EXPECT_EQ(store.SessionCsrf("digest", 2), "csrf");
    static constexpr SqlStatement version{2001, "SELECT version FROM schema_version"};
    // The stored version must equal the number of migrations, so adding one needs no change here.
    EXPECT_THAT(database->Run(version, {}),
                ::testing::ElementsAre(SqlRow{std::to_string(SqliteMigrations().size())}));
}

TEST_F(SqliteSchemaTest, BusyAndOverviewStatementsSearchAnIndexInsteadOfScanningATable) {
    // Opened just to create the schema. The temporary handle closes at the end of this statement,
    // and Plan then opens the file itself.
    OpenDatabase("sqlite:" + m_file.string());
    const std::pair<const char*, SqlStatement> statements[] = {
        {"count request", Sql::kCountRequest},     {"request window", Sql::kRequestWindow},
        {"active events", Sql::kActiveEvents},     {"ad settings", Sql::kAdSettings},
        {"connections per day", Sql::kConnectionsPerDay},
        {"active players", Sql::kActivePlayers},     {"devices by OS", Sql::kDevicesByOs},
        {"ad views per day", Sql::kAdViewsPerDay},   {"find session", Sql::kFindSession},
    };
    // Matches a bare "SCAN games" but not "SCAN games USING INDEX ...", so walking a whole index
    // is accepted and walking a whole table is not.
    const std::regex tableScan(R"(^SCAN \w+$)");
    for (const auto& [name, statement] : statements) {
        const auto plan = Plan(statement);
        std::cout << name << ":\n";
        for (const std::string& line : plan) std::cout << "    " << line << "\n";
        // Has to stop the test here, because plan.front() below needs at least one line.
        ASSERT_FALSE(plan.empty()) << name;
        for (const std::string& line : plan) EXPECT_FALSE(std::regex_match(line, tableScan)) << name << ": " << line;
        // Only the first line must name an index, while the scan check above covers all lines. An
        // index that SQLite builds for a single query reads "USING AUTOMATIC ..." and matches none
        // of these.
        EXPECT_THAT(plan.front(), ::testing::AnyOf(::testing::HasSubstr("USING INDEX"),
                                                   ::testing::HasSubstr("USING COVERING INDEX"),
                                                   ::testing::HasSubstr("USING PRIMARY KEY"),
                                                   ::testing::HasSubstr("USING INTEGER PRIMARY KEY")))
            << name;
    }
}

} // namespace
} // namespace Fernix::WebService
