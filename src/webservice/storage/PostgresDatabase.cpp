/*
 * Runs units of prepared statements on PostgreSQL through a pool of connections that grows on
 * demand up to a limit. Calls enter a unit queue, which hands batches back to the pool; a batch
 * borrows one connection, runs there as a pipeline, and the connection goes back to the idle list.
 * Each unit ends with either its rows or a failure text, set through UnitQueue::Finish. The schema
 * is brought up to date on the first connection, before the pool takes any work.
 */
#include "webservice/storage/PostgresDatabase.h"

#include "webservice/storage/Schema.h"
#include "webservice/storage/UnitQueue.h"

#include <libpq-fe.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <unordered_set>

namespace Fernix::WebService {

namespace {

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// Any two instances migrating at once take turns on this lock.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(5170017)";

// One libpq connection and the statements prepared on it. It has no lock of its own: the pool
// lends it to one batch at a time.
class Connection {
public:
    explicit Connection(const std::string& connectionString) : m_conn(PQconnectdb(connectionString.c_str())) {
        if (PQstatus(m_conn) != CONNECTION_OK) {
            // The message belongs to the connection object, so it is copied before PQfinish frees
            // it. PQfinish is needed even after a failed connect, and the destructor will not run
            // once this constructor throws.
            const std::string reason = PQerrorMessage(m_conn);
            PQfinish(m_conn);
            throw DatabaseError("Cannot connect to PostgreSQL: " + reason);
        }
    }
    ~Connection() { PQfinish(m_conn); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // One round trip for the batch: each unit is a segment of one pipeline, ended by a sync, which the server
    // runs as one implicit transaction, so a failure undoes its own unit only. A lone statement needs no
    // pipeline. Finishes every unit; a batch that cannot be sent or read whole resets the connection.
    void RunBatch(const UnitQueue::Batch& batch) {
        try {
            // A connection lost during an earlier batch is restored here, before anything of this
            // one is sent.
            if (PQstatus(m_conn) != CONNECTION_OK) Reconnect();
            // Preparing comes before the pipeline because PQprepare is a blocking call, which
            // libpq refuses in pipeline mode. No unit has run yet, so a failure here is given to
            // all of them.
            for (const auto& unit : batch)
                for (const SqlCall& call : unit->calls) Prepare(call.statement);
        } catch (const std::exception& error) {
            for (const auto& unit : batch) UnitQueue::Finish(*unit, error.what());
            return;
        }
        if (batch.size() == 1 && batch.front()->calls.size() == 1) return RunAlone(*batch.front());
        // Counts the units already finished, so that the handler below fails only the rest: if
        // reading the third of five units throws, units 0 and 1 keep their outcome and 2 to 4 get
        // the error.
        std::size_t finished = 0;
        try {
            SendPipeline(batch);
            for (; finished < batch.size(); ++finished) ReadUnit(*batch[finished]);
            if (PQexitPipelineMode(m_conn) != 1) Abandon();
        } catch (const std::exception& error) {
            // Abandon() has already reset the connection and so left pipeline mode; this catches
            // exceptions from elsewhere, such as a failed allocation.
            if (PQpipelineStatus(m_conn) != PQ_PIPELINE_OFF) Reset(); // results left unread
            for (; finished < batch.size(); ++finished) UnitQueue::Finish(*batch[finished], error.what());
        }
    }

    // Fixed scripts only (the schema): never text from outside.
    Result Execute(const char* script) {
        Result result(PQexec(m_conn, script));
        const ExecStatusType status = PQresultStatus(result.get());
        // The status is known not to be PGRES_COMMAND_OK here, so this Check always throws.
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Check(std::move(result), PGRES_COMMAND_OK);
        return result;
    }

    // All steps share one transaction, so a failing script leaves the schema at the version it
    // had. The advisory lock lasts until that transaction ends; an instance that waited for it
    // then reads the version the other one committed and skips those steps.
    void Migrate(std::span<const char* const> migrations) {
        Execute("SET client_min_messages TO warning"); // no notice per table that exists already
        Execute("BEGIN");
        try {
            Execute(kMigrationLock);
            Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL);"
                    "INSERT INTO schema_version SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM schema_version);");
            const Result version = Execute("SELECT version FROM schema_version");
            // The stored version is the index of the first script still to run: with two scripts,
            // version 1 runs only the second and version 2 runs none.
            for (auto step = static_cast<std::size_t>(std::stoi(PQgetvalue(version.get(), 0, 0)));
                 step < migrations.size(); ++step)
                Execute(migrations[step]);
            Execute("COMMIT");
        } catch (...) {
            // Sent directly rather than through Execute, so that a failing rollback cannot replace
            // the original exception.
            PQclear(PQexec(m_conn, "ROLLBACK"));
            throw;
        }
    }

private:
    // Text forms of the parameters, alive as long as libpq reads them.
    class ParameterTexts {
    public:
        // Both vectors get their full size first, since growing m_texts later could move the
        // strings and leave m_values dangling. A monostate keeps its null pointer, which libpq
        // sends as NULL, while an empty string stays an empty string: {7, monostate, "a"} becomes
        // "7", null, "a".
        explicit ParameterTexts(std::span<const SqlValue> parameters)
            : m_texts(parameters.size()), m_values(parameters.size(), nullptr) {
            for (std::size_t i = 0; i < parameters.size(); ++i) {
                if (const auto* number = std::get_if<std::int64_t>(&parameters[i])) m_texts[i] = std::to_string(*number);
                else if (const auto* text = std::get_if<std::string>(&parameters[i])) m_texts[i] = *text;
                else continue;
                m_values[i] = m_texts[i].c_str();
            }
        }
        int Count() const { return static_cast<int>(m_values.size()); }
        const char* const* Values() const { return m_values.data(); }

    private:
        std::vector<std::string> m_texts;
        std::vector<const char*> m_values;
    };

    // Returned by value to avoid an allocation per call. The longest name, "s-2147483648", takes
    // 13 bytes with its terminator, so 16 are enough.
    struct StatementName {
        char text[16];
        const char* data() const { return text; }
    };

    static StatementName Name(const SqlStatement& statement) {
        StatementName name{};
        std::snprintf(name.text, sizeof name.text, "s%d", statement.id);
        return name;
    }

    // Statements are told apart by id alone: a second text under an id already in use would run
    // the first one. Passing no parameter types lets the server infer them.
    void Prepare(const SqlStatement& statement) {
        if (m_prepared.contains(statement.id)) return;
        Check(Result(PQprepare(m_conn, Name(statement).data(), statement.text, 0, nullptr)), PGRES_COMMAND_OK);
        // Recorded only after success, so a failed prepare is tried again next time.
        m_prepared.insert(statement.id);
    }

    void RunAlone(UnitQueue::Unit& unit) {
        const SqlCall& call = unit.calls.front();
        const ParameterTexts parameters(call.parameters);
        const Result result(PQexecPrepared(m_conn, Name(call.statement).data(), parameters.Count(),
                                           parameters.Values(), nullptr, nullptr, 0));
        const ExecStatusType status = PQresultStatus(result.get());
        // A statement that returns no rows still gets one empty row list, because SqlDatabase::Run
        // takes the front of the results.
        if (status == PGRES_TUPLES_OK) unit.results = {Rows(result.get())};
        else if (status == PGRES_COMMAND_OK) unit.results = std::vector<std::vector<SqlRow>>(1);
        else return UnitQueue::Finish(unit, Failure(result.get()));
        UnitQueue::Finish(unit, std::nullopt);
    }

    void SendPipeline(const UnitQueue::Batch& batch) {
        // Nothing has been sent at this point, so the connection needs no reset.
        if (PQenterPipelineMode(m_conn) != 1) throw DatabaseError(Failure(nullptr));
        for (const auto& unit : batch) {
            for (const SqlCall& call : unit->calls) {
                // May go out of scope after each send: libpq copies the values into its own buffer
                // before the call returns.
                const ParameterTexts parameters(call.parameters);
                if (PQsendQueryPrepared(m_conn, Name(call.statement).data(), parameters.Count(), parameters.Values(),
                                        nullptr, nullptr, 0) != 1)
                    Abandon();
            }
            if (PQpipelineSync(m_conn) != 1) Abandon();
        }
    }

    // A unit's statements' results, then the end of its segment; the first failure is the unit's.
    void ReadUnit(UnitQueue::Unit& unit) {
        // After a failure the server skips the rest of the segment, but each skipped statement
        // still yields a result that must be read. If the second of three fails, the third reports
        // an aborted pipeline, and only the second's message is kept.
        std::vector<std::vector<SqlRow>> results(unit.calls.size());
        std::optional<std::string> failure;
        for (auto& rows : results) {
            const Result result(PQgetResult(m_conn));
            const ExecStatusType status = PQresultStatus(result.get());
            if (status == PGRES_TUPLES_OK) rows = Rows(result.get());
            else if (status != PGRES_COMMAND_OK && !failure) failure = Failure(result.get());
            while (PGresult* rest = PQgetResult(m_conn)) PQclear(rest); // the null that ends a statement's results
        }
        const Result sync(PQgetResult(m_conn));
        // The implicit transaction commits at the sync, so the unit may not be reported as done
        // before this result arrives.
        if (PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC) Abandon();
        unit.results = std::move(results);
        UnitQueue::Finish(unit, std::move(failure));
    }

    std::string Failure(const PGresult* result) const {
        return std::string("PostgreSQL: ") + (result ? PQresultErrorMessage(result) : PQerrorMessage(m_conn));
    }

    // A pipeline that cannot be sent or read whole leaves the connection unusable: start it afresh.
    [[noreturn]] void Abandon() {
        // Copied first, because the reset overwrites the connection's error message.
        const std::string reason = PQerrorMessage(m_conn);
        Reset();
        throw DatabaseError("PostgreSQL: " + reason);
    }

    // Prepared statements live in the server session and are gone after a reset, so the set is
    // emptied with it. PQreset may fail too; the bad status then makes the next batch reconnect.
    void Reset() {
        PQreset(m_conn);
        m_prepared.clear();
    }

    void Reconnect() {
        Reset();
        if (PQstatus(m_conn) != CONNECTION_OK)
            throw DatabaseError(std::string("Lost the PostgreSQL connection: ") + PQerrorMessage(m_conn));
    }

    void Check(Result result, ExecStatusType wanted) const {
        if (PQresultStatus(result.get()) != wanted) throw DatabaseError(Failure(result.get()));
    }

    // PQgetvalue returns an empty string for NULL, so PQgetisnull has to tell the two apart.
    static std::vector<SqlRow> Rows(const PGresult* result) {
        std::vector<SqlRow> rows(static_cast<std::size_t>(PQntuples(result)));
        const int columns = PQnfields(result);
        for (int r = 0; r < PQntuples(result); ++r)
            for (int c = 0; c < columns; ++c)
                rows[static_cast<std::size_t>(r)].emplace_back(
                    PQgetisnull(result, r, c) ? std::nullopt : std::optional<std::string>(PQgetvalue(result, r, c)));
        return rows;
    }

    PGconn* m_conn;
    std::unordered_set<int> m_prepared;
};

class PostgresDatabase final : public SqlDatabase {
public:
    PostgresDatabase(std::string connectionString, int maxConnections)
        : m_connectionString(std::move(connectionString)), m_maxConnections(maxConnections),
          m_units(std::min(maxConnections, kMostBatchesAtOnce),
                  [this](const UnitQueue::Batch& batch) { RunBatch(batch); }) {
        // Connecting here makes a bad connection string or a failed migration surface when the
        // database is opened, not at the first query.
        auto first = std::make_unique<Connection>(m_connectionString);
        first->Migrate(PostgresMigrations());
        m_idle.push_back(std::move(first));
        m_open = 1;
    }

    // Units that queue while others run go out together, one round trip and one server wake-up for many.
    std::vector<std::vector<SqlRow>> RunTogether(std::span<const SqlCall> calls) override {
        return m_units.Run(calls);
    }

private:
    // Reuses the connection released last, opens a new one while below the limit, or else waits
    // for either to become possible.
    std::unique_ptr<Connection> Acquire() {
        std::unique_lock lock(m_mutex);
        m_available.wait(lock, [this] { return !m_idle.empty() || m_open < m_maxConnections; });
        if (!m_idle.empty()) {
            auto connection = std::move(m_idle.back());
            m_idle.pop_back();
            return connection;
        }
        // The slot is reserved before unlocking, so others cannot exceed the limit while this
        // thread connects, and they can still release or take connections meanwhile.
        ++m_open;
        lock.unlock();
        try {
            return std::make_unique<Connection>(m_connectionString);
        } catch (...) {
            // Gives the reserved slot back and wakes a waiter, which may now try to connect
            // itself.
            const std::lock_guard relock(m_mutex);
            --m_open;
            m_available.notify_one();
            throw;
        }
    }

    void RunBatch(const UnitQueue::Batch& batch) {
        std::unique_ptr<Connection> connection;
        try {
            connection = Acquire();
        } catch (const std::exception& error) {
            for (const auto& unit : batch) UnitQueue::Finish(*unit, error.what());
            return;
        }
        // Reports failures through the units, and the connection goes back to the pool even when
        // broken, since its next batch reconnects it.
        connection->RunBatch(batch);
        Release(std::move(connection));
    }

    void Release(std::unique_ptr<Connection> connection) {
        const std::lock_guard lock(m_mutex);
        m_idle.push_back(std::move(connection));
        m_available.notify_one();
    }

    // Batches sent at once, each on a connection of its own: more run side by side on the server, fewer wait
    // longer to be sent together.
    static constexpr int kMostBatchesAtOnce = 8;

    const std::string m_connectionString;
    const int m_maxConnections;
    std::mutex m_mutex;
    std::condition_variable m_available;
    std::vector<std::unique_ptr<Connection>> m_idle;
    // Counts idle, lent and still connecting ones; guarded by m_mutex, as is m_idle.
    int m_open = 0;
    // Declared last so that it is destroyed first, while the pool its callback uses still exists.
    UnitQueue m_units;
};

} // namespace

std::unique_ptr<SqlDatabase> OpenPostgresDatabase(const std::string& connectionString, int maxConnections) {
    // A limit below 1 becomes 1, as the constructor opens one connection in any case.
    return std::make_unique<PostgresDatabase>(connectionString, maxConnections < 1 ? 1 : maxConnections);
}

} // namespace Fernix::WebService
