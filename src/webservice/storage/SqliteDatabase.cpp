#include "webservice/storage/SqliteDatabase.h"

#include "webservice/storage/Schema.h"
#include "webservice/storage/UnitQueue.h"
#include "webservice/storage/WalCheckpointer.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Fernix::WebService {

namespace {

// Our statements use PostgreSQL's $N placeholders; SQLite reads the same numbers as ?N.
std::string ToSqlitePlaceholders(std::string text) {
    for (char& c : text)
        if (c == '$') c = '?';
    return text;
}

class SqliteDatabase final : public SqlDatabase {
public:
    explicit SqliteDatabase(const std::filesystem::path& file) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
            const std::string reason = m_db ? sqlite3_errmsg(m_db) : "out of memory";
            sqlite3_close(m_db);
            throw DatabaseError("Cannot open the database " + file.string() + ": " + reason);
        }
        sqlite3_busy_timeout(m_db, 5000);
        Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
        Migrate();
        m_checkpointer = std::make_unique<WalCheckpointer>(m_db, file);
    }

    ~SqliteDatabase() override {
        m_checkpointer.reset();
        for (auto& [id, statement] : m_prepared) sqlite3_finalize(statement);
        sqlite3_close(m_db);
    }

    // Units that queue while one runs are run together in one transaction by one caller (group commit); each
    // caller returns once the commit holding its unit is done, so nothing is answered before it is in the WAL.
    std::vector<std::vector<SqlRow>> RunTogether(std::span<const SqlCall> calls) override {
        return m_units.Run(calls);
    }

private:
    using Unit = UnitQueue::Unit;

    // Transaction control, prepared once like every other statement.
    static constexpr SqlStatement kBegin{-1, "BEGIN IMMEDIATE"};
    static constexpr SqlStatement kCommit{-2, "COMMIT"};
    static constexpr SqlStatement kSavepoint{-3, "SAVEPOINT unit"};
    static constexpr SqlStatement kRelease{-4, "RELEASE unit"};
    static constexpr SqlStatement kRollbackToSavepoint{-5, "ROLLBACK TO unit"};

    // One transaction for the batch. A failing unit is undone alone and gets its own failure; a failure that
    // loses the whole transaction fails every unit kept in it, so none is told it was stored.
    void RunBatch(const UnitQueue::Batch& batch) {
        std::vector<Unit*> kept; // empty exactly when no transaction is open
        for (const auto& unit : batch) {
            try {
                if (kept.empty()) Control(kBegin);
                unit->results = RunUnit(unit->calls, kept.empty());
                kept.push_back(unit.get());
            } catch (const std::exception& error) {
                UnitQueue::Finish(*unit, error.what());
                if (sqlite3_get_autocommit(m_db))
                    FinishAll(kept, std::string("Lost with another request: ") + error.what());
                else if (kept.empty())
                    Rollback();
            }
        }
        if (!kept.empty()) Commit(kept);
    }

    // A failed unit is undone alone: the first of a transaction by rolling it back, a single failed statement
    // undoes itself, and a unit that writes after its first statement runs under a savepoint. A unit that
    // fails after its write in any other way (a read failing) takes the transaction with it.
    std::vector<std::vector<SqlRow>> RunUnit(std::span<const SqlCall> calls, bool first) {
        const bool savepoint = !first && WritesAfterItsFirst(calls);
        if (savepoint) Control(kSavepoint);
        std::vector<std::vector<SqlRow>> results;
        try {
            for (const SqlCall& call : calls) results.push_back(Step(call));
            if (savepoint) Control(kRelease);
            return results;
        } catch (const std::exception&) {
            if (sqlite3_get_autocommit(m_db)) throw;
            const bool undone = savepoint ? Try(kRollbackToSavepoint) && Try(kRelease) : results.empty();
            if (!undone) Rollback();
            throw;
        }
    }

    bool WritesAfterItsFirst(std::span<const SqlCall> calls) {
        return std::any_of(calls.begin() + 1, calls.end(),
                           [this](const SqlCall& call) { return !sqlite3_stmt_readonly(Prepared(call.statement)); });
    }

    void Commit(std::vector<Unit*>& kept) {
        try {
            Control(kCommit);
            FinishAll(kept, std::nullopt);
        } catch (const std::exception& error) {
            if (!sqlite3_get_autocommit(m_db)) Rollback();
            FinishAll(kept, std::string("Commit failed: ") + error.what());
        }
    }

    static void FinishAll(std::vector<Unit*>& units, const std::optional<std::string>& failure) {
        for (Unit* unit : units) UnitQueue::Finish(*unit, failure);
        units.clear();
    }

    void Control(const SqlStatement& statement) { Step({statement, {}}); }

    bool Try(const SqlStatement& statement) {
        try {
            Control(statement);
            return true;
        } catch (const DatabaseError&) {
            return false;
        }
    }

    void Rollback() const { sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr); }

    std::vector<SqlRow> Step(const SqlCall& call) {
        sqlite3_stmt* prepared = Prepared(call.statement);
        sqlite3_reset(prepared);
        sqlite3_clear_bindings(prepared);
        for (std::size_t i = 0; i < call.parameters.size(); ++i)
            Bind(prepared, static_cast<int>(i) + 1, call.parameters[i]);
        std::vector<SqlRow> rows;
        int step = 0;
        while ((step = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
        if (step != SQLITE_DONE) {
            const std::string reason = sqlite3_errmsg(m_db);
            sqlite3_reset(prepared);
            throw DatabaseError("Statement failed: " + reason);
        }
        sqlite3_reset(prepared); // a finished statement holds no read snapshot
        return rows;
    }

    sqlite3_stmt* Prepared(const SqlStatement& statement) {
        auto found = m_prepared.find(statement.id);
        if (found != m_prepared.end()) return found->second;
        const std::string text = ToSqlitePlaceholders(statement.text);
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v3(m_db, text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) != SQLITE_OK)
            Fail("Cannot prepare a statement");
        m_prepared.emplace(statement.id, prepared);
        return prepared;
    }

    void Bind(sqlite3_stmt* prepared, int index, const SqlValue& value) const {
        int result = SQLITE_OK;
        if (const auto* number = std::get_if<std::int64_t>(&value))
            result = sqlite3_bind_int64(prepared, index, *number);
        else if (const auto* text = std::get_if<std::string>(&value))
            result = sqlite3_bind_text(prepared, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        else
            result = sqlite3_bind_null(prepared, index);
        if (result != SQLITE_OK) Fail("Cannot bind a parameter");
    }

    static SqlRow ReadRow(sqlite3_stmt* prepared) {
        SqlRow row;
        const int columns = sqlite3_column_count(prepared);
        for (int c = 0; c < columns; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, c));
            if (text) row.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(prepared, c))));
            else row.emplace_back(std::nullopt);
        }
        return row;
    }

    // Fixed scripts only (pragmas, schema): never text from outside.
    void Execute(const char* script) const {
        char* error = nullptr;
        if (sqlite3_exec(m_db, script, nullptr, nullptr, &error) == SQLITE_OK) return;
        const std::string reason = error ? error : sqlite3_errmsg(m_db);
        sqlite3_free(error);
        throw DatabaseError("SQLite: " + reason);
    }

    int SchemaVersion() const {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT version FROM schema_version", -1, &query, nullptr);
        const int version = query && sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : 0;
        sqlite3_finalize(query);
        return version;
    }

    void Migrate() {
        const auto migrations = SqliteMigrations();
        Execute("BEGIN IMMEDIATE");
        try {
            Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL);"
                    "INSERT INTO schema_version SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM schema_version);");
            for (auto step = static_cast<std::size_t>(SchemaVersion()); step < migrations.size(); ++step)
                Execute(migrations[step]);
            Execute("COMMIT");
        } catch (...) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    [[noreturn]] void Fail(const char* what) const { throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(m_db)); }

    sqlite3* m_db = nullptr;
    UnitQueue m_units{1, [this](const UnitQueue::Batch& batch) { RunBatch(batch); }}; // one writer
    std::unordered_map<int, sqlite3_stmt*> m_prepared;
    std::unique_ptr<WalCheckpointer> m_checkpointer;
};

} // namespace

std::unique_ptr<SqlDatabase> OpenSqliteDatabase(const std::filesystem::path& file) {
    return std::make_unique<SqliteDatabase>(file);
}

} // namespace Fernix::WebService
