#pragma once
// Internal: hands an address to the desktop's opener program, without a shell in between.

#include <string>
#include <sys/types.h>
#include <vector>

namespace Fernix::Platform {

class UrlOpener {
public:
    UrlOpener() = default;
    ~UrlOpener() { ReapFinished(); }
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // Starts "xdg-open <url>" with the address as its one argument. Returns false, with the
    // reason logged, when the program cannot be started.
    bool Open(const std::string& url);

private:
    // Collects openers that have exited, so none stays a zombie; running ones are left alone.
    void ReapFinished();

    std::vector<pid_t> m_children;
};

} // namespace Fernix::Platform
