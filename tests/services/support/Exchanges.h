#pragma once
// Waiting for the web-service client's workers in a test that drives the main thread itself.

#include "platform/threading/BackgroundWorkers.h"
#include "platform/threading/MainThreadDispatcher.h"

#include <chrono>
#include <thread>

namespace Fernix::Testing {

// Until every exchange has ended (at most a few seconds) and what they handed to the main thread
// has run, with the exchanges that started. False when an exchange was still running.
inline bool SettleExchanges(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        while (Platform::BackgroundWorkers::RunningCount() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Platform::MainThreadDispatcher::Current()->Drain();
        if (Platform::BackgroundWorkers::RunningCount() == 0) return true;
    }
}

} // namespace Fernix::Testing
