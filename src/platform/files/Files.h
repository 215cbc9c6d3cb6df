#pragma once
// Whole-file reads and writes, as the save store and the device id need them. Every failure raises
// std::filesystem::filesystem_error carrying the path and the system's reason.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Platform {

class Files {
public:
    static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);
    // The same, refusing a file of more than maxBytes (EFBIG) before reading it into memory.
    static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path, std::size_t maxBytes);
    static std::string ReadAllText(const std::filesystem::path& path);

    // Creates or truncates the file, then writes. A crash midway leaves a torn file: data that
    // matters goes through ReplaceDurably.
    static void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static void WriteAllText(const std::filesystem::path& path, std::string_view text);

    // Writes a temporary file in the same folder, flushes it to disk, renames it over the target
    // and flushes the folder. Whatever fails, and whenever the process dies, the target holds
    // either its old or its new content, never a mix; a failed attempt removes its temporary file.
    static void ReplaceDurably(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static void ReplaceDurably(const std::filesystem::path& path, std::string_view text);
    // Removes the temporary files of replacements of path that a dead process left behind.
    static void RemoveLeftoverTemporaries(const std::filesystem::path& path);

    // A regular file (or a link to one); false for folders.
    static bool FileExists(const std::filesystem::path& path);
    static bool FolderExists(const std::filesystem::path& path);
    // Does nothing when the file does not exist; a folder is refused.
    static void Delete(const std::filesystem::path& path);
    // Creates the missing folders along the path.
    static void CreateFolder(const std::filesystem::path& path);
    // Renames a file or folder; the target must not exist.
    static void Move(const std::filesystem::path& from, const std::filesystem::path& to);

    // For tests: while error is not 0, every opening for writing and every write fails with it, as
    // on a full disk (ENOSPC) or a read-only file system (EROFS). Any thread sees it.
    static void SetWriteFault(int error);
};

} // namespace Fernix::Platform
