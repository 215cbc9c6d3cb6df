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

    std::vector<SqlRow> Run(const SqlStatement& statement, std::span<const SqlValue> parameters) {
        if (PQstatus(m_conn) != CONNECTION_OK) Reconnect();
        char name[16];
        std::snprintf(name, sizeof name, "s%d", statement.id);
        if (!m_prepared.contains(statement.id)) {
            Check(Result(PQprepare(m_conn, name, statement.text, 0, nullptr)), PGRES_COMMAND_OK);
            m_prepared.insert(statement.id);
        }
        std::vector<std::string> texts(parameters.size());
        std::vector<const char*> values(parameters.size(), nullptr);
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            if (const auto* number = std::get_if<std::int64_t>(&parameters[i])) texts[i] = std::to_string(*number);
            else if (const auto* text = std::get_if<std::string>(&parameters[i])) texts[i] = *text;
            else continue;
            values[i] = texts[i].c_str();
        }
        Result result(PQexecPrepared(m_conn, name, static_cast<int>(values.size()), values.data(), nullptr,
                                     nullptr, 0));
        const ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_TUPLES_OK) Check(std::move(result), PGRES_COMMAND_OK);
        return status == PGRES_TUPLES_OK ? Rows(result.get()) : std::vector<SqlRow>{};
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

    std::vector<SqlRow> Run(const SqlStatement& statement, std::span<const SqlValue> parameters) override {
        std::unique_ptr<Connection> connection = Acquire();
        try {
            auto rows = connection->Run(statement, parameters);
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
