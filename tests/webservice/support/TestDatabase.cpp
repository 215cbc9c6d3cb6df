/*
 * Creates and removes the databases that tests run against. Create takes a new id and makes either
 * a temporary folder for SQLite or a database on the PostgreSQL cluster, and the returned object
 * remembers which of the two it owns. Its destructor removes just that one, telling them apart by
 * which of folder and PostgreSQL name is empty.
 */
#include "TestDatabase.h"

#include "webservice/ConnectionIds.h"

#include <libpq-fe.h>

#include <stdexcept>

namespace Fernix::WebService::Testing {

namespace {

const std::string kCluster = "host=" FERNIX_TEST_POSTGRES_DIR " port=54329 user=fernix ";

bool PostgresInstalled() {
    // With the error code, a missing folder gives an empty loop and so false, not an exception.
    std::error_code error;
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", error))
        if (std::filesystem::exists(version.path() / "bin" / "initdb")) return true;
    return false;
}

// Maintenance statements on the cluster; the database name is ours and quoted as an identifier.
void RunOnCluster(const std::string& statementStart, const std::string& databaseName,
                  const std::string& statementEnd = "") {
    PGconn* conn = PQconnectdb((kCluster + "dbname=postgres").c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        const std::string reason = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("The throw-away PostgreSQL cluster is not running: " + reason);
    }
    // An identifier cannot be a query parameter, so it is escaped into the text; the buffer is
    // libpq's and needs PQfreemem.
    char* quoted = PQescapeIdentifier(conn, databaseName.c_str(), databaseName.size());
    PGresult* result = PQexec(conn, (statementStart + quoted + statementEnd).c_str());
    PQfreemem(quoted);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    // Copied first, because PQclear frees the text.
    const std::string reason = PQresultErrorMessage(result);
    PQclear(result);
    PQfinish(conn);
    if (!ok) throw std::runtime_error("PostgreSQL: " + reason);
}

} // namespace

std::string EngineName(Engine engine) { return engine == Engine::Sqlite ? "Sqlite" : "Postgres"; }

std::unique_ptr<TestDatabase> TestDatabase::Create(Engine engine, std::string& skipReason) {
    const std::string id = NewConnectionId();
    if (engine == Engine::Sqlite) {
        const auto folder = std::filesystem::temp_directory_path() / ("fernix-webservice-" + id);
        std::filesystem::create_directories(folder);
        return std::unique_ptr<TestDatabase>(new TestDatabase("sqlite:" + (folder / "service.db").string(), folder, {}));
    }
    // Only missing binaries lead to a skip; with them installed, a cluster that is not running
    // makes RunOnCluster raise.
    if (!PostgresInstalled()) {
        skipReason = "PostgreSQL server binaries are not installed (Debian package postgresql)";
        return nullptr;
    }
    const std::string name = "fernix_test_" + id;
    RunOnCluster("CREATE DATABASE ", name);
    return std::unique_ptr<TestDatabase>(new TestDatabase(kCluster + "dbname=" + name, {}, name));
}

TestDatabase::TestDatabase(std::string database, std::filesystem::path folder, std::string postgresName)
    : m_database(std::move(database)), m_folder(std::move(folder)), m_postgresName(std::move(postgresName)) {}

TestDatabase::~TestDatabase() {
    std::error_code error;
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, error);
    // An exception must not leave a destructor, and RunOnCluster raises on failure. FORCE ends
    // sessions still open on the database, which would otherwise block the drop.
    try {
        if (!m_postgresName.empty()) RunOnCluster("DROP DATABASE IF EXISTS ", m_postgresName, " WITH (FORCE)");
    } catch (const std::exception&) {
        // a database left behind goes with the cluster at the end of the run
    }
}

} // namespace Fernix::WebService::Testing
