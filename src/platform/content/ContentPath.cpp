/*
 * Refuses a reference that is rooted or whose normalised text begins with "..", and joins any
 * other to the folder; only the text is judged, the disk is not consulted.
 */
#include "platform/content/ContentPath.h"

#include "platform/content/ContentError.h"

#include <string>

namespace Fernix::Platform {

std::filesystem::path FileInside(const std::filesystem::path& folder, std::string_view reference) {
    const std::filesystem::path relative(reference);
    // Built in steps: g++ 12 at -O3 warns falsely (-Wrestrict) about "'" + std::string + "'".
    std::string quoted = "'";
    quoted.append(reference).append("'");
    if (relative.has_root_path())
        throw ContentError(quoted, "", "a file of the content must be named relative to its folder, not absolutely");
    // Normalising first exposes hidden climbs: "a/../../b" becomes "../b", while "a/../b" is just
    // "b".
    const std::filesystem::path normal = relative.lexically_normal();
    if (!normal.empty() && *normal.begin() == "..")
        throw ContentError(quoted, "", "names a file outside the content folder");
    return folder / normal;
}

} // namespace Fernix::Platform
