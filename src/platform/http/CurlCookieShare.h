#pragma once
// Internal: the libcurl share handle holding the cookie jar of one client. The requests of a client
// may run on several worker threads at once, so the share guards its data with mutexes.

#include <array>
#include <mutex>

namespace Fernix::Platform {

class CurlCookieShare {
public:
    CurlCookieShare();
    ~CurlCookieShare();
    CurlCookieShare(const CurlCookieShare&) = delete;
    CurlCookieShare& operator=(const CurlCookieShare&) = delete;

    // The CURLSH* to attach to an easy handle.
    void* Handle() const { return m_handle; }
    std::mutex& MutexFor(int lockData) { return m_mutexes.at(static_cast<std::size_t>(lockData)); }

private:
    void* m_handle = nullptr;
    std::array<std::mutex, 8> m_mutexes;
};

} // namespace Fernix::Platform
