#pragma once
// An unreadable save file is not overwritten: it is moved beside the save under a time-stamped
// name ("<save>.unreadable-<UTC time>"), and only the newest few such copies are kept.

#include <filesystem>

namespace Fernix::Serialization {

class UnreadableSaves {
public:
    static constexpr int KeptCopies = 3;

    // Moves whatever stands at the save path (a file, or a folder in its way) beside it and removes
    // the oldest copies beyond KeptCopies; returns the new name. Raises filesystem_error when the
    // move fails, and the file then stays where it is.
    static std::filesystem::path Keep(const std::filesystem::path& save);
};

} // namespace Fernix::Serialization
