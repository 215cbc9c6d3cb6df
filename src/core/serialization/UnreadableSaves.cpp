/*
 * Sets an unreadable save aside by renaming it to a sibling whose name sorts by age, then trims
 * the oldest siblings. The folder is listed twice: before the move to find a free name, and after
 * it so that the new copy counts toward the limit. A move that throws ends the work before
 * anything is removed.
 */
#include "core/serialization/UnreadableSaves.h"

#include "platform/files/Files.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <string>
#include <vector>

namespace Fernix::Serialization {

namespace fs = std::filesystem;

namespace {

std::string Prefix(const fs::path& save) {
    return save.filename().string() + ".unreadable-";
}

std::vector<fs::path> CopiesOf(const fs::path& save) {
    std::vector<fs::path> copies;
    std::error_code error;
    for (auto it = fs::directory_iterator(save.parent_path(), error); !error && it != fs::directory_iterator();
         it.increment(error))
        if (it->path().filename().string().starts_with(Prefix(save))) copies.push_back(it->path());
    // Directory order is unspecified, and RemoveOldCopies needs the oldest copies first.
    std::sort(copies.begin(), copies.end());
    return copies;
}

// Names sort by age: the time stamp, then for further copies within the same second a counter
// above any that second already has.
fs::path NewName(const fs::path& save, const std::vector<fs::path>& copies) {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::string stamped = Prefix(save) + fmt::format("{:%Y%m%dT%H%M%SZ}", now);
    int last = 0;
    for (const fs::path& copy : copies) {
        const std::string name = copy.filename().string();
        // The bare stamp counts as 1, so a second copy in the same second ends in -002 and a third
        // in -003.
        if (name == stamped) last = std::max(last, 1);
        else if (name.starts_with(stamped + "-")) last = std::max(last, std::atoi(name.c_str() + stamped.size() + 1));
    }
    const fs::path folder = save.parent_path();
    return last == 0 ? folder / stamped : folder / fmt::format("{}-{:03}", stamped, last + 1);
}

void RemoveOldCopies(const fs::path& save) {
    const std::vector<fs::path> copies = CopiesOf(save);
    // Signed, so that 2 copies give -1 and the loop does not run; 5 copies give 2, which removes
    // indices 0 and 1.
    const auto surplus = static_cast<std::ptrdiff_t>(copies.size()) - UnreadableSaves::KeptCopies;
    std::error_code ignored;
    for (std::ptrdiff_t i = 0; i < surplus; ++i)
        fs::remove_all(copies[static_cast<std::size_t>(i)], ignored);
}

} // namespace

fs::path UnreadableSaves::Keep(const fs::path& save) {
    const fs::path kept = NewName(save, CopiesOf(save));
    Platform::Files::Move(save, kept);
    RemoveOldCopies(save);
    return kept;
}

} // namespace Fernix::Serialization
