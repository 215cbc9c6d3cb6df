#pragma once
// The schema of each engine as an ordered list of migration scripts: script i brings version i to
// version i + 1 and ends by recording that. Append new scripts; never edit a shipped one.

#include <span>

namespace Fernix::WebService {

std::span<const char* const> SqliteMigrations();
std::span<const char* const> PostgresMigrations();

} // namespace Fernix::WebService
