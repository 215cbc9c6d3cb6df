#pragma once
// The SQLite engine: one file in WAL mode, every statement prepared once and reused.

#include "webservice/storage/SqlDatabase.h"

#include <filesystem>
#include <memory>

namespace Fernix::WebService {

// Creates the file (not its folder) when missing. Raises DatabaseError.
std::unique_ptr<SqlDatabase> OpenSqliteDatabase(const std::filesystem::path& file);

} // namespace Fernix::WebService
