/*
 * Runs each job on a thread of its own and keeps that thread, paired with a finished flag, in the
 * current context's state. Run and RunningCount drop finished workers before going on, and
 * WaitUntilIdle polls RunningCount. The list has no lock, which is why these calls belong to one
 * thread; a worker reports back through its flag alone.
 */
#include "platform/threading/BackgroundWorkers.h"

#include "platform/context/Context.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Fernix::Platform {

namespace {

struct Worker {
    // Shared by the list entry and the thread's lambda, so the flag stays put when the vector
    // moves its workers.
    std::shared_ptr<std::atomic<bool>> finished;
    std::jthread thread;
};

struct WorkerState {
    std::vector<Worker> workers;

    ~WorkerState() {
        // Signal every worker before joining any, so they wind down together.
        for (Worker& worker : workers)
            worker.thread.request_stop();
        // Destroying a jthread joins it, so this blocks until the slowest job returns.
        workers.clear();
    }

    void JoinFinished() {
        // Erasing joins too, but the flag is the thread's last step, so the wait is short.
        std::erase_if(workers, [](const Worker& worker) { return worker.finished->load(); });
    }
};

// A worker has no context to log into, and an escaping exception would end the process.
void RunGuarded(const BackgroundWorkers::Job& job, std::stop_token stop) {
    try {
        job(stop);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "[error] Background job failed: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "[error] Background job failed with an unknown error\n");
    }
}

} // namespace

void BackgroundWorkers::Run(Job job) {
    if (!job) throw std::invalid_argument("BackgroundWorkers::Run needs a job");
    WorkerState& state = Context::Current().State<WorkerState>();
    state.JoinFinished();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread([job = std::move(job), finished](std::stop_token stop) {
        RunGuarded(job, stop);
        // Reached even when the job throws, since RunGuarded catches; otherwise the worker would
        // count as running for ever.
        finished->store(true);
    });
    state.workers.push_back({std::move(finished), std::move(thread)});
}

bool BackgroundWorkers::WaitUntilIdle(std::chrono::steady_clock::duration limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (RunningCount() > 0) {
        // Tested after the count, so a zero limit still returns true when idle.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

std::size_t BackgroundWorkers::RunningCount() {
    WorkerState& state = Context::Current().State<WorkerState>();
    state.JoinFinished();
    return state.workers.size();
}

} // namespace Fernix::Platform
