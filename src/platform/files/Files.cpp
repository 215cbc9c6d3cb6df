/*
 * Reads, writes, replaces and moves whole files, mostly through a FileDescriptor that lives for
 * one call. The durable replacement depends on its order: fill and flush a temporary sibling,
 * rename it over the target, then flush the folder. TemporarySibling owns the sibling's name and
 * unlinks it on every exit before Commit. The same naming scheme lets RemoveLeftoverTemporaries
 * recognise siblings that a dead process could not unlink.
 */
#include "platform/files/Files.h"

#include "platform/files/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace Fernix::Platform {

namespace fs = std::filesystem;

namespace {

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

fs::path FolderOf(const fs::path& path) {
    // A bare name such as save.dat has no parent, and an empty path cannot be opened as a folder.
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// A file next to the target that nothing else uses; it is removed unless committed.
class TemporarySibling {
public:
    // Only picks the name; ReplaceDurably creates the file.
    explicit TemporarySibling(const fs::path& target) : m_path(UniqueName(target)) {}
    ~TemporarySibling() {
        if (!m_committed) ::unlink(m_path.c_str());
    }
    TemporarySibling(const TemporarySibling&) = delete;
    TemporarySibling& operator=(const TemporarySibling&) = delete;

    const fs::path& Path() const { return m_path; }
    void Commit() { m_committed = true; }
    // Whether candidate has the name of a temporary sibling of target.
    static bool IsOneOf(const fs::path& candidate, const fs::path& target) {
        const std::string name = candidate.filename().string();
        const std::string prefix = Prefix(target);
        // For save.dat the prefix .save.dat. has 10 characters, so a match has 10 + 16 + 4 = 30.
        // The exact length keeps prefix and suffix from overlapping and leaves just the 16
        // characters to check as digits.
        if (name.size() != prefix.size() + HexDigits + Suffix.size() || !name.starts_with(prefix) ||
            !name.ends_with(Suffix))
            return false;
        const std::string_view digits = std::string_view(name).substr(prefix.size(), HexDigits);
        return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
    }

private:
    static fs::path UniqueName(const fs::path& target) {
        std::random_device random;
        // Widened before the shift, because shifting a 32-bit value by 32 is undefined.
        const auto suffix = (static_cast<unsigned long long>(random()) << 32) | random();
        char hex[17];
        // Zero padding keeps small numbers at the 16 digits IsOneOf expects.
        std::snprintf(hex, sizeof hex, "%016llx", suffix);
        return FolderOf(target) / (Prefix(target) + hex + std::string(Suffix));
    }
    static std::string Prefix(const fs::path& target) { return std::string(".").append(target.filename().string()).append("."); }
    static constexpr std::string_view Suffix = ".tmp";
    static constexpr std::size_t HexDigits = 16;

    fs::path m_path;
    bool m_committed = false;
};

// The new file keeps the permissions of the one it replaces.
void CopyModeOf(const fs::path& target, const fs::path& temporary) {
    struct stat existing {};
    // The mask drops the file type bits from st_mode. With no target yet, the new file keeps the
    // mode it was created with.
    if (::stat(target.c_str(), &existing) == 0) ::chmod(temporary.c_str(), existing.st_mode & 07777);
}

void SyncFolder(const fs::path& folder) {
    // The rename is recorded in the folder, so flushing the file alone would not make it last
    // through a power cut.
    FileDescriptor descriptor(folder, O_RDONLY | O_DIRECTORY);
    descriptor.Sync();
    descriptor.Close();
}

} // namespace

std::vector<std::uint8_t> Files::ReadAllBytes(const fs::path& path) {
    FileDescriptor file(path, O_RDONLY);
    return file.ReadToEnd();
}

std::vector<std::uint8_t> Files::ReadAllBytes(const fs::path& path, std::size_t maxBytes) {
    FileDescriptor file(path, O_RDONLY);
    return file.ReadToEnd(maxBytes);
}

std::string Files::ReadAllText(const fs::path& path) {
    const std::vector<std::uint8_t> bytes = ReadAllBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void Files::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.WriteAll(bytes);
    // Closed explicitly because the destructor would swallow a late write error.
    file.Close();
}

void Files::WriteAllText(const fs::path& path, std::string_view text) {
    WriteAllBytes(path, AsBytes(text));
}

void Files::ReplaceDurably(const fs::path& path, std::span<const std::uint8_t> bytes) {
    TemporarySibling temporary(path);
    FileDescriptor file(temporary.Path(), O_WRONLY | O_CREAT | O_EXCL);
    // Set before the rename, so the target never appears with default permissions.
    CopyModeOf(path, temporary.Path());
    file.WriteAll(bytes);
    // Flushed before the rename, or a crash could leave the target's name on content that never
    // reached the disk.
    file.Sync();
    file.Close();
    if (::rename(temporary.Path().c_str(), path.c_str()) != 0) ThrowFileError("Cannot replace", path, errno);
    // From here a failed folder flush still throws, although the target already has its new
    // content.
    temporary.Commit();
    SyncFolder(FolderOf(path));
}

void Files::ReplaceDurably(const fs::path& path, std::string_view text) {
    ReplaceDurably(path, AsBytes(text));
}

void Files::RemoveLeftoverTemporaries(const fs::path& path) {
    std::error_code error;
    // The name alone decides, so a replacement of path still under way would lose its temporary
    // file. A folder that cannot be listed ends the loop without an error.
    for (auto it = fs::directory_iterator(FolderOf(path), error); !error && it != fs::directory_iterator();
         it.increment(error))
        if (TemporarySibling::IsOneOf(it->path(), path)) ::unlink(it->path().c_str());
}

bool Files::FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool Files::FolderExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void Files::Delete(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowFileError("Cannot delete", path, errno);
}

void Files::CreateFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) ThrowFileError("Cannot create folder", path, error.value());
}

void Files::Move(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    if (errno != EINVAL) ThrowFileError("Cannot move", from, errno);
    // A file system without the no-replace rename: check first, then rename.
    std::error_code ignored;
    // The status is taken without following links, so a dangling link at the target counts as
    // existing.
    if (fs::exists(fs::symlink_status(to, ignored))) ThrowFileError("Cannot move", to, EEXIST);
    if (::rename(from.c_str(), to.c_str()) != 0) ThrowFileError("Cannot move", from, errno);
}

void Files::SetWriteFault(int error) {
    SetInjectedWriteFault(error);
}

} // namespace Fernix::Platform
