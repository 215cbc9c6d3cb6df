#include "webservice/storage/SqliteDatabase.h"

#include "webservice/storage/Schema.h"
#include "webservice/storage/WalCheckpointer.h"

#include <sqlite3.h>

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <unordered_map>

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

    // Units that arrive while others run share one transaction (group commit): each caller returns once the
    // commit holding its unit is done, so nothing is answered before it is in the WAL.
    std::vector<std::vector<SqlRow>> RunTogether(std::span<const SqlCall> calls) override {
        ++m_queued;
        std::unique_lock lock(m_mutex);
        --m_queued;
        const std::shared_ptr<CommitGroup> group = JoinGroup();
        std::vector<std::vector<SqlRow>> results;
        std::exception_ptr unitFailure;
        try {
            results = RunUnit(calls, *group);
        } catch (const DatabaseError&) {
            unitFailure = std::current_exception();
        }
        FinishUnit(lock, *group);
        if (unitFailure) std::rethrow_exception(unitFailure);
        if (!group->failure.empty()) throw DatabaseError(group->failure);
        return results;
    }

private:
    struct CommitGroup {
        int units = 0;
        std::string failure; // why the group's transaction was lost, if it was; set before `finished`
        std::atomic<bool> finished = false;
    };

    // Beyond this many units a group commits even with more callers waiting, so none waits long.
    static constexpr int kMostUnitsPerCommit = 256;

    // Transaction control, prepared once like every other statement.
    static constexpr SqlStatement kBegin{-1, "BEGIN IMMEDIATE"};
    static constexpr SqlStatement kCommit{-2, "COMMIT"};
    static constexpr SqlStatement kSavepoint{-3, "SAVEPOINT unit"};
    static constexpr SqlStatement kRelease{-4, "RELEASE unit"};
    static constexpr SqlStatement kRollbackToSavepoint{-5, "ROLLBACK TO unit"};

    void Control(const SqlStatement& statement) { Step({statement, {}}); }

    std::shared_ptr<CommitGroup> JoinGroup() {
        if (!m_group) {
            Control(kBegin);
            m_group = std::make_shared<CommitGroup>();
        }
        return m_group;
    }

    // The first unit of a transaction is undone by rolling it back; a later one of several statements needs
    // a savepoint (a single failed statement undoes only itself).
    std::vector<std::vector<SqlRow>> RunUnit(std::span<const SqlCall> calls, const CommitGroup& group) {
        const bool first = group.units == 0;
        const bool savepoint = !first && calls.size() > 1;
        if (savepoint) Control(kSavepoint);
        try {
            std::vector<std::vector<SqlRow>> results;
            for (const SqlCall& call : calls) results.push_back(Step(call));
            if (savepoint) Control(kRelease);
            return results;
        } catch (const DatabaseError& error) {
            if (sqlite3_get_autocommit(m_db)) {
                EndGroup(std::string("Lost with another request: ") + error.what());
            } else if (first) {
                sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
                EndGroup(error.what());
            } else if (savepoint) {
                Control(kRollbackToSavepoint);
                Control(kRelease);
            }
            throw;
        }
    }

    void FinishUnit(std::unique_lock<std::mutex>& lock, CommitGroup& group) {
        if (group.finished) return;
        ++group.units;
        if (m_queued == 0 || group.units >= kMostUnitsPerCommit) return Commit();
        // Waiting without the lock, so the next units run meanwhile and no waiter queues for it on waking.
        lock.unlock();
        group.finished.wait(false);
    }

    void Commit() {
        try {
            Control(kCommit);
            EndGroup({});
        } catch (const DatabaseError& error) {
            if (!sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            EndGroup(std::string("Commit failed: ") + error.what());
        }
    }

    void EndGroup(std::string failure) {
        m_group->failure = std::move(failure);
        m_group->finished = true;
        m_group->finished.notify_all();
        m_group.reset();
    }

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
    std::mutex m_mutex;
    std::atomic<int> m_queued = 0; // callers waiting for m_mutex
    std::shared_ptr<CommitGroup> m_group; // the open transaction, if any
    std::unordered_map<int, sqlite3_stmt*> m_prepared;
    std::unique_ptr<WalCheckpointer> m_checkpointer;
};

} // namespace

std::unique_ptr<SqlDatabase> OpenSqliteDatabase(const std::filesystem::path& file) {
    return std::make_unique<SqliteDatabase>(file);
}

} // namespace Fernix::WebService
