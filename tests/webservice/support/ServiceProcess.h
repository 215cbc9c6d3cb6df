#pragma once
// The standalone service as a child process, as an operator would run it.

#include <string>
#include <vector>

namespace Fernix::WebService::Testing {

struct ProcessResult {
    int exitCode = -1;
    std::string standardError;
};

// Runs the service with these arguments to its end (for arguments it refuses at once).
ProcessResult RunServiceToEnd(const std::vector<std::string>& arguments);

class ServiceProcess {
public:
    // Starts it and waits for its "listening on URL" line; raises std::runtime_error with its
    // output when it ends first. `environment` entries are NAME=VALUE added to the test's own.
    ServiceProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    // "http://127.0.0.1:PORT" (the origin, without /api/).
    const std::string& Origin() const { return m_origin; }
    // SIGTERM, then its exit code.
    int Terminate();

private:
    int m_pid = -1;
    int m_output = -1;
    std::string m_origin;
};

} // namespace Fernix::WebService::Testing
