/*
 * Runs real jobs through BackgroundWorkers inside a Context and checks that ending the Context
 * stops and joins them, and that finished or throwing jobs leave the count.
 */
#include "platform/threading/BackgroundWorkers.h"
#include "platform/context/Context.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace Fernix::Platform;

TEST(BackgroundWorkers, ContextShutDownStopsAndJoinsRunningWorkers) {
    // Shared ownership lets the counter outlive both the jobs and the Context.
    auto finishedJobs = std::make_shared<std::atomic<int>>(0);
    {
        Context context;
        for (int i = 0; i < 3; ++i)
            BackgroundWorkers::Run([finishedJobs](std::stop_token stop) {
                std::mutex mutex;
                std::condition_variable_any wake;
                std::unique_lock lock(mutex);
                // The predicate is constantly false, so a stop request is what ends this wait.
                wake.wait(lock, stop, [] { return false; }); // until asked to stop
                ++*finishedJobs;
            });
        EXPECT_EQ(BackgroundWorkers::RunningCount(), 3u);
        EXPECT_EQ(finishedJobs->load(), 0);
    }
    // Reads 3 reliably because the Context's end has waited for the jobs.
    EXPECT_EQ(finishedJobs->load(), 3);
}

TEST(BackgroundWorkers, FinishedAndFailedWorkersAreJoinedAndNoLongerCounted) {
    Context context;
    BackgroundWorkers::Run([](std::stop_token) {});
    BackgroundWorkers::Run([](std::stop_token) { throw std::runtime_error("job failed on purpose"); });
    // The deadline turns a worker that never leaves the count into a failed check instead of a
    // hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (BackgroundWorkers::RunningCount() != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(BackgroundWorkers::RunningCount(), 0u);
}

TEST(BackgroundWorkers, RefusesEmptyJobs) {
    Context context;
    EXPECT_THROW(BackgroundWorkers::Run({}), std::invalid_argument);
}
