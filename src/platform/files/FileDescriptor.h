#pragma once
// Internal: an open POSIX file whose every failing call raises filesystem_error with the path.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Fernix::Platform {

[[noreturn]] void ThrowFileError(const std::string& what, const std::filesystem::path& path, int error);
// The error Files::SetWriteFault asked for, or 0.
int InjectedWriteFault();
void SetInjectedWriteFault(int error);

class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags, int mode = 0666);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    // Raises EFBIG once the content passes maxBytes.
    std::vector<std::uint8_t> ReadToEnd(std::size_t maxBytes = SIZE_MAX);
    void WriteAll(std::span<const std::uint8_t> bytes);
    void Sync();
    // Closing can report a late write error (on network file systems, for instance).
    void Close();

private:
    std::filesystem::path m_path;
    int m_fd = -1;
};

} // namespace Fernix::Platform
