/*
 * Wraps one POSIX descriptor for whole-file reads, complete writes and flushes, and turns failures
 * into exceptions that carry the path. The constructor opens the file, and the destructor closes
 * whatever Close has not, ignoring errors. One fault number, shared by all threads, can make
 * openings for writing and writes fail before they reach the system.
 */
#include "platform/files/FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <system_error>

namespace Fernix::Platform {

namespace {

std::atomic<int> injectedWriteFault{0};

bool OpensForWriting(int flags) {
    return (flags & (O_WRONLY | O_RDWR)) != 0;
}

} // namespace

int InjectedWriteFault() {
    return injectedWriteFault.load(std::memory_order_relaxed);
}

void SetInjectedWriteFault(int error) {
    injectedWriteFault.store(error, std::memory_order_relaxed);
}

void ThrowFileError(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

FileDescriptor::FileDescriptor(const std::filesystem::path& path, int flags, int mode)
    : m_path(path) {
    // The fault strikes before open, so O_CREAT makes no file and O_TRUNC empties none.
    if (OpensForWriting(flags) && InjectedWriteFault()) ThrowFileError("Cannot open", path, InjectedWriteFault());
    m_fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    if (m_fd < 0) ThrowFileError("Cannot open", path, errno);
}

FileDescriptor::~FileDescriptor() {
    if (m_fd >= 0) ::close(m_fd);
}

std::vector<std::uint8_t> FileDescriptor::ReadToEnd(std::size_t maxBytes) {
    struct stat status {};
    // A pipe reports no useful size, so for it only the check in the loop enforces maxBytes.
    if (::fstat(m_fd, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        ThrowFileError("Cannot read", m_path, EFBIG);
    std::vector<std::uint8_t> bytes;
    constexpr std::size_t chunk = 64 * 1024;
    // Only a read of zero bytes marks the end, as a read may return less than asked: 100 KiB can
    // come as 64, 36 and 0.
    for (;;) {
        const std::size_t used = bytes.size();
        bytes.resize(used + chunk);
        const ssize_t got = ::read(m_fd, bytes.data() + used, chunk);
        if (got < 0) {
            // Drops the unfilled chunk first, or a retry would append after 64 KiB of zeros.
            bytes.resize(used);
            if (errno == EINTR) continue;
            ThrowFileError("Cannot read", m_path, errno);
        }
        bytes.resize(used + static_cast<std::size_t>(got));
        if (bytes.size() > maxBytes) ThrowFileError("Cannot read", m_path, EFBIG); // it grew meanwhile
        if (got == 0) return bytes;
    }
}

void FileDescriptor::WriteAll(std::span<const std::uint8_t> bytes) {
    // Stands outside the loop so that writing no bytes fails too.
    if (InjectedWriteFault()) ThrowFileError("Cannot write", m_path, InjectedWriteFault());
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) ThrowFileError("Cannot write", m_path, errno);
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

void FileDescriptor::Sync() {
    if (::fsync(m_fd) != 0) ThrowFileError("Cannot flush to disk", m_path, errno);
}

void FileDescriptor::Close() {
    const int fd = m_fd;
    // Cleared before close, so the destructor cannot close the same number again after another
    // thread has been given it.
    m_fd = -1;
    // On Linux the descriptor is gone even when close is interrupted.
    if (::close(fd) != 0 && errno != EINTR) ThrowFileError("Cannot close", m_path, errno);
}

} // namespace Fernix::Platform
