#pragma once
// Counts new connections per client address in fixed one-minute windows. It lives in one instance
// only: behind a load balancer each instance counts its own share, which is enough to stop a flood
// from one address without a database write for every refused request.

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Fernix::WebService {

class AddressRateLimiter {
public:
    explicit AddressRateLimiter(int perMinute) : m_perMinute(perMinute) {}

    // True when the address may make one more request in the minute `window`.
    bool Allow(const std::string& address, std::int64_t window);

private:
    const int m_perMinute;
    std::mutex m_mutex;
    std::int64_t m_window = 0;
    std::unordered_map<std::string, int> m_counts;
};

} // namespace Fernix::WebService
