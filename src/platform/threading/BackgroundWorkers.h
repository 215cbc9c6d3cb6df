#pragma once
// Threads owned by the current context. At the context's shut-down every worker is asked to stop
// and then joined, so no worker outlives the state it was handed.

#include <chrono>
#include <cstddef>
#include <functional>
#include <stop_token>

namespace Fernix::Platform {

class BackgroundWorkers {
public:
    // The job must not reach the context: it gets everything it needs by capture. It should
    // return soon after its stop token is signalled.
    using Job = std::function<void(std::stop_token)>;

    // Main thread. Starts the job on a new thread.
    static void Run(Job job);
    // Main thread. Workers still running (finished ones are joined first).
    static std::size_t RunningCount();
    // Main thread. Until no worker runs, or at most `limit`; true when none runs.
    static bool WaitUntilIdle(std::chrono::steady_clock::duration limit);
};

} // namespace Fernix::Platform
