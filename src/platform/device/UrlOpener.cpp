/*
 * Starts the desktop's opener without waiting for it, and keeps the process ids so that later
 * calls can collect those that have ended.
 */
#include "platform/device/UrlOpener.h"

#include "platform/log/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace Fernix::Platform {

bool UrlOpener::Open(const std::string& url) {
    // Collecting on each call keeps the list from growing with openers long gone.
    ReapFinished();
    std::string program = "xdg-open";
    std::string argument = url;
    // posix_spawnp wants writable, null-terminated strings, hence the local copies.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    if (error != 0) {
        Log::Warning("Cannot open " + url + ": " + std::strerror(error));
        return false;
    }
    m_children.push_back(child);
    return true;
}

void UrlOpener::ReapFinished() {
    std::erase_if(m_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

} // namespace Fernix::Platform
