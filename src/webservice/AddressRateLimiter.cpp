#include "webservice/AddressRateLimiter.h"

namespace Fernix::WebService {

bool AddressRateLimiter::Allow(const std::string& address, std::int64_t window) {
    const std::lock_guard lock(m_mutex);
    if (window != m_window) {
        m_window = window;
        m_counts.clear(); // older windows never count again, so the map stays as small as one minute's callers
    }
    return ++m_counts[address] <= m_perMinute;
}

} // namespace Fernix::WebService
