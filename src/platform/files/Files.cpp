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
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// A file next to the target that nothing else uses; it is removed unless committed.
class TemporarySibling {
public:
    explicit TemporarySibling(const fs::path& target) : m_path(UniqueName(target)) {}
    ~TemporarySibling() {
        if (!m_committed) ::unlink(m_path.c_str());
    }
    TemporarySibling(const TemporarySibling&) = delete;
    TemporarySibling& operator=(const TemporarySibling&) = delete;

    const fs::path& Path() const { return m_path; }
    void Commit() { m_committed = true; }

private:
    static fs::path UniqueName(const fs::path& target) {
        std::random_device random;
        const auto suffix = (static_cast<unsigned long long>(random()) << 32) | random();
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", suffix);
        return FolderOf(target) / ("." + target.filename().string() + "." + hex + ".tmp");
    }

    fs::path m_path;
    bool m_committed = false;
};

// The new file keeps the permissions of the one it replaces.
void CopyModeOf(const fs::path& target, const fs::path& temporary) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) ::chmod(temporary.c_str(), existing.st_mode & 07777);
}

void SyncFolder(const fs::path& folder) {
    FileDescriptor descriptor(folder, O_RDONLY | O_DIRECTORY);
    descriptor.Sync();
    descriptor.Close();
}

} // namespace

std::vector<std::uint8_t> Files::ReadAllBytes(const fs::path& path) {
    FileDescriptor file(path, O_RDONLY);
    return file.ReadToEnd();
}

std::string Files::ReadAllText(const fs::path& path) {
    const std::vector<std::uint8_t> bytes = ReadAllBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void Files::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.WriteAll(bytes);
    file.Close();
}

void Files::WriteAllText(const fs::path& path, std::string_view text) {
    WriteAllBytes(path, AsBytes(text));
}

void Files::ReplaceDurably(const fs::path& path, std::span<const std::uint8_t> bytes) {
    TemporarySibling temporary(path);
    FileDescriptor file(temporary.Path(), O_WRONLY | O_CREAT | O_EXCL);
    CopyModeOf(path, temporary.Path());
    file.WriteAll(bytes);
    file.Sync();
    file.Close();
    if (::rename(temporary.Path().c_str(), path.c_str()) != 0) ThrowFileError("Cannot replace", path, errno);
    temporary.Commit();
    SyncFolder(FolderOf(path));
}

void Files::ReplaceDurably(const fs::path& path, std::string_view text) {
    ReplaceDurably(path, AsBytes(text));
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

} // namespace Fernix::Platform
