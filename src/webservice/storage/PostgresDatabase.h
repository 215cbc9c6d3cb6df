#pragma once
// The PostgreSQL engine: a small pool of libpq connections, each statement prepared once per
// connection and run with its parameters bound. Several service instances may share one database.

#include "webservice/storage/SqlDatabase.h"

#include <memory>
#include <string>

namespace Fernix::WebService {

// Raises DatabaseError when the first connection or the schema update fails.
std::unique_ptr<SqlDatabase> OpenPostgresDatabase(const std::string& connectionString, int maxConnections);

} // namespace Fernix::WebService
