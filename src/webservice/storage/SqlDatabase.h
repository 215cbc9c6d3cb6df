#pragma once
// What the store needs from a database engine: run one of our fixed statements with its parameters
// bound, and hand back the rows as text. No engine ever sees SQL assembled from outside input.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Fernix::WebService {

using SqlValue = std::variant<std::monostate, std::int64_t, std::string>;
using SqlRow = std::vector<std::optional<std::string>>;

// A fixed statement with $1, $2… placeholders; `id` names it in an engine's cache of prepared forms.
struct SqlStatement {
    int id;
    const char* text;
};

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One statement with its parameters, as part of a unit run together.
struct SqlCall {
    const SqlStatement& statement;
    std::span<const SqlValue> parameters;
};

class SqlDatabase {
public:
    virtual ~SqlDatabase() = default;
    // Thread-safe. Raises DatabaseError.
    std::vector<SqlRow> Run(const SqlStatement& statement, std::span<const SqlValue> parameters) {
        const SqlCall call{statement, parameters};
        return std::move(RunTogether(std::span<const SqlCall>(&call, 1)).front());
    }
    // The calls in order, all or none of them kept, in one round trip where the engine allows;
    // the rows of each call. Later calls see what earlier ones changed. Raises DatabaseError.
    virtual std::vector<std::vector<SqlRow>> RunTogether(std::span<const SqlCall> calls) = 0;
};

struct DatabaseOptions {
    // Most connections a PostgreSQL engine keeps open (one per serving thread is enough).
    int maxConnections = 16;
};

// "sqlite:FILE" opens (or creates) an SQLite file; anything else is a PostgreSQL connection string
// ("postgresql://…" or "host=… dbname=…"). The schema is created or brought up to date first.
// Raises DatabaseError with the engine's reason.
std::unique_ptr<SqlDatabase> OpenDatabase(std::string_view database, const DatabaseOptions& options = {});

} // namespace Fernix::WebService
