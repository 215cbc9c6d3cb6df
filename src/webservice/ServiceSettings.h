#pragma once
// How a service instance guards itself and who may administer it.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Fernix::WebService {

struct AdminCredentials {
    std::string user;
    std::string password;
};

struct ServiceLimits {
    std::size_t maxBodyBytes = 16 * 1024;
    std::chrono::seconds readTimeout{5};
    std::chrono::seconds writeTimeout{5};
    // Requests one connection id may make in a minute (pings come once a minute).
    int requestsPerConnectionPerMinute = 120;
    // New connections one client address may open in a minute, counted by each instance.
    int connectionsPerAddressPerMinute = 60;
    // Threads serving requests; a keep-alive client holds one while it waits.
    int threads = 16;
};

struct ServiceSettings {
    ServiceLimits limits;
    // Without credentials the admin API and page are off.
    std::optional<AdminCredentials> admin;
    // The folder holding admin/ and node_modules/ of the live-operations page; empty: the source tree's.
    std::filesystem::path webRoot;
};

} // namespace Fernix::WebService
