#pragma once
// An empty database for one test: a fresh SQLite file, or a fresh database in the throw-away
// PostgreSQL cluster that the test run starts (postgres-cluster.sh).

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace Fernix::WebService::Testing {

enum class Engine { Sqlite, Postgres };

std::string EngineName(Engine engine);
inline void PrintTo(Engine engine, std::ostream* out) { *out << EngineName(engine); }

class TestDatabase {
public:
    // Nothing, with `skipReason` set, when the engine cannot run here; raises when it should run but fails.
    static std::unique_ptr<TestDatabase> Create(Engine engine, std::string& skipReason);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // What the service's --db option takes.
    const std::string& Database() const { return m_database; }

private:
    TestDatabase(std::string database, std::filesystem::path folder, std::string postgresName);

    std::string m_database;
    std::filesystem::path m_folder;
    std::string m_postgresName;
};

} // namespace Fernix::WebService::Testing
