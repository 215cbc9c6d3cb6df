/*
 * Queues actions under a mutex and runs them in batches with the mutex released. The dispatcher is
 * held by shared_ptr in the context's state, so a worker's handle stays valid after that state is
 * destroyed; by then Close has run and Enqueue returns false.
 */
#include "platform/threading/MainThreadDispatcher.h"

#include "platform/context/Context.h"
#include "platform/log/Log.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace Fernix::Platform {

namespace {

struct DispatcherState {
    std::shared_ptr<MainThreadDispatcher> dispatcher = std::make_shared<MainThreadDispatcher>();
    ~DispatcherState() { dispatcher->Close(); }
};

void RunLogged(const MainThreadDispatcher::Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error(std::string("Dispatched action failed: ") + error.what());
    } catch (...) {
        Log::Error("Dispatched action failed with an unknown error");
    }
}

} // namespace

std::shared_ptr<MainThreadDispatcher> MainThreadDispatcher::Current() {
    return Context::Current().State<DispatcherState>().dispatcher;
}

bool MainThreadDispatcher::Enqueue(Action action) {
    if (!action) throw std::invalid_argument("MainThreadDispatcher::Enqueue needs an action");
    std::lock_guard lock(m_mutex);
    // Tested under the lock that Close also takes, so an action is either queued in time to be
    // dropped by Close or refused here.
    if (m_closed) return false;
    m_queue.push_back(std::move(action));
    return true;
}

std::size_t MainThreadDispatcher::Drain() {
    std::vector<Action> batch;
    {
        std::lock_guard lock(m_mutex);
        // Taking the whole queue and unlocking before the actions run lets an action call Enqueue
        // without deadlocking on this mutex.
        batch.swap(m_queue);
    }
    for (const Action& action : batch)
        RunLogged(action);
    return batch.size();
}

std::size_t MainThreadDispatcher::PendingCount() const {
    std::lock_guard lock(m_mutex);
    return m_queue.size();
}

void MainThreadDispatcher::Close() {
    std::vector<Action> dropped; // destroyed after the lock is released
    std::lock_guard lock(m_mutex);
    m_closed = true;
    dropped.swap(m_queue);
}

} // namespace Fernix::Platform
