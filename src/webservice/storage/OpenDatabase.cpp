/*
 * Picks the database engine from the form of the connection text and refuses text that names no
 * database.
 */
#include "webservice/storage/PostgresDatabase.h"
#include "webservice/storage/SqlDatabase.h"
#include "webservice/storage/SqliteDatabase.h"

namespace Fernix::WebService {

std::unique_ptr<SqlDatabase> OpenDatabase(std::string_view database, const DatabaseOptions& options) {
    constexpr std::string_view sqlitePrefix = "sqlite:";
    if (database.starts_with(sqlitePrefix)) {
        // What follows the prefix is taken as the path unchanged: sqlite:data/a.db opens
        // data/a.db, relative to the working directory.
        const std::string_view file = database.substr(sqlitePrefix.size());
        if (file.empty()) throw DatabaseError("sqlite: needs a file name, e.g. sqlite:service.db");
        return OpenSqliteDatabase(std::filesystem::path(file));
    }
    if (database.empty()) throw DatabaseError("No database given");
    return OpenPostgresDatabase(std::string(database), options.maxConnections);
}

} // namespace Fernix::WebService
