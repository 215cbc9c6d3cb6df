#include "webservice/storage/PostgresDatabase.h"

#include "webservice/storage/Schema.h"

#include <libpq-fe.h>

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

class Connection {
public:
    explicit Connection(const std::string& connectionString) : m_conn(PQconnectdb(connectionString.c_str())) {
        if (PQstatus(m_conn) != CONNECTION_OK) {
            const std::string reason = PQerrorMessage(m_conn);
            PQfinish(m_conn);
            throw DatabaseError("Cannot connect to PostgreSQL: " + reason);
        }
    }
    ~Connection() { PQfinish(m_conn); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // A single statement is its own transaction; several go out together as one pipeline, which the server
    // runs as one implicit transaction: one round trip, and a failure undoes all of them.
    std::vector<std::vector<SqlRow>> RunTogether(std::span<const SqlCall> calls) {
        if (PQstatus(m_conn) != CONNECTION_OK) Reconnect();
        for (const SqlCall& call : calls) Prepare(call.statement);
        if (calls.size() == 1) return {RunOne(calls.front())};
        if (PQenterPipelineMode(m_conn) != 1) throw DatabaseError(std::string("PostgreSQL: ") + PQerrorMessage(m_conn));
        for (const SqlCall& call : calls) {
            const ParameterTexts parameters(call.parameters);
            if (PQsendQueryPrepared(m_conn, Name(call.statement).data(), parameters.Count(), parameters.Values(),
                                    nullptr, nullptr, 0) != 1)
                Abandon();
        }
        if (PQpipelineSync(m_conn) != 1) Abandon();
        return PipelineResults(calls.size());
    }
    // Fixed scripts only (the schema): never text from outside.
    Result Execute(const char* script) {
        Result result(PQexec(m_conn, script));
        const ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Check(std::move(result), PGRES_COMMAND_OK);
        return result;
    }

    void Migrate(std::span<const char* const> migrations) {
        Execute("SET client_min_messages TO warning"); // no notice per table that exists already
        Execute("BEGIN");
        try {
            Execute(kMigrationLock);
            Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL);"
                    "INSERT INTO schema_version SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM schema_version);");
            const Result version = Execute("SELECT version FROM schema_version");
            for (auto step = static_cast<std::size_t>(std::stoi(PQgetvalue(version.get(), 0, 0)));
                 step < migrations.size(); ++step)
                Execute(migrations[step]);
            Execute("COMMIT");
        } catch (...) {
            PQclear(PQexec(m_conn, "ROLLBACK"));
            throw;
        }
    }

private:
    // Text forms of the parameters, alive as long as libpq reads them.
    class ParameterTexts {
    public:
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

    struct StatementName {
        char text[16];
        const char* data() const { return text; }
    };

    static StatementName Name(const SqlStatement& statement) {
        StatementName name{};
        std::snprintf(name.text, sizeof name.text, "s%d", statement.id);
        return name;
    }

    void Prepare(const SqlStatement& statement) {
        if (m_prepared.contains(statement.id)) return;
        Check(Result(PQprepare(m_conn, Name(statement).data(), statement.text, 0, nullptr)), PGRES_COMMAND_OK);
        m_prepared.insert(statement.id);
    }

    std::vector<SqlRow> RunOne(const SqlCall& call) {
        const ParameterTexts parameters(call.parameters);
        Result result(PQexecPrepared(m_conn, Name(call.statement).data(), parameters.Count(), parameters.Values(),
                                     nullptr, nullptr, 0));
        const ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_TUPLES_OK) Check(std::move(result), PGRES_COMMAND_OK);
        return status == PGRES_TUPLES_OK ? Rows(result.get()) : std::vector<SqlRow>{};
    }

    // Each statement's result, then the end of the pipeline; the first failure is raised after all are read.
    std::vector<std::vector<SqlRow>> PipelineResults(std::size_t count) {
        std::vector<std::vector<SqlRow>> results(count);
        std::string failure;
        for (auto& rows : results) {
            const Result result(PQgetResult(m_conn));
            const ExecStatusType status = PQresultStatus(result.get());
            if (status == PGRES_TUPLES_OK) rows = Rows(result.get());
            else if (status != PGRES_COMMAND_OK && failure.empty())
                failure = result ? PQresultErrorMessage(result.get()) : PQerrorMessage(m_conn);
            while (PGresult* rest = PQgetResult(m_conn)) PQclear(rest); // the null that ends a statement's results
        }
        const Result sync(PQgetResult(m_conn));
        if (PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC || PQexitPipelineMode(m_conn) != 1) Abandon();
        if (!failure.empty()) throw DatabaseError("PostgreSQL: " + failure);
        return results;
    }

    // A pipeline that cannot be sent or read whole leaves the connection unusable: start it afresh.
    [[noreturn]] void Abandon() {
        const std::string reason = PQerrorMessage(m_conn);
        PQreset(m_conn);
        m_prepared.clear();
        throw DatabaseError("PostgreSQL: " + reason);
    }

    void Reconnect() {
        PQreset(m_conn);
        m_prepared.clear();
        if (PQstatus(m_conn) != CONNECTION_OK)
            throw DatabaseError(std::string("Lost the PostgreSQL connection: ") + PQerrorMessage(m_conn));
    }

    void Check(Result result, ExecStatusType wanted) const {
        if (PQresultStatus(result.get()) == wanted) return;
        const char* reason = result ? PQresultErrorMessage(result.get()) : PQerrorMessage(m_conn);
        throw DatabaseError(std::string("PostgreSQL: ") + reason);
    }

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
        : m_connectionString(std::move(connectionString)), m_maxConnections(maxConnections) {
        auto first = std::make_unique<Connection>(m_connectionString);
        first->Migrate(PostgresMigrations());
        m_idle.push_back(std::move(first));
        m_open = 1;
    }

    std::vector<std::vector<SqlRow>> RunTogether(std::span<const SqlCall> calls) override {
        std::unique_ptr<Connection> connection = Acquire();
        try {
            auto rows = connection->RunTogether(calls);
            Release(std::move(connection));
            return rows;
        } catch (...) {
            Release(std::move(connection));
            throw;
        }
    }

private:
    std::unique_ptr<Connection> Acquire() {
        std::unique_lock lock(m_mutex);
        m_available.wait(lock, [this] { return !m_idle.empty() || m_open < m_maxConnections; });
        if (!m_idle.empty()) {
            auto connection = std::move(m_idle.back());
            m_idle.pop_back();
            return connection;
        }
        ++m_open;
        lock.unlock();
        try {
            return std::make_unique<Connection>(m_connectionString);
        } catch (...) {
            const std::lock_guard relock(m_mutex);
            --m_open;
            m_available.notify_one();
            throw;
        }
    }

    void Release(std::unique_ptr<Connection> connection) {
        const std::lock_guard lock(m_mutex);
        m_idle.push_back(std::move(connection));
        m_available.notify_one();
    }

    const std::string m_connectionString;
    const int m_maxConnections;
    std::mutex m_mutex;
    std::condition_variable m_available;
    std::vector<std::unique_ptr<Connection>> m_idle;
    int m_open = 0;
};

} // namespace

std::unique_ptr<SqlDatabase> OpenPostgresDatabase(const std::string& connectionString, int maxConnections) {
    return std::make_unique<PostgresDatabase>(connectionString, maxConnections < 1 ? 1 : maxConnections);
}

} // namespace Fernix::WebService
