#pragma once
// Files that content names stay inside the folder that holds them: a reference is relative and
// never leads out with "..".

#include <filesystem>
#include <string_view>

namespace Fernix::Platform {

// folder / reference; a ContentError naming the reference when it is absolute or leads out of folder.
std::filesystem::path FileInside(const std::filesystem::path& folder, std::string_view reference);

} // namespace Fernix::Platform
