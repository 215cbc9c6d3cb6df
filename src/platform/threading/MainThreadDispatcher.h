#pragma once
// Hands work from any thread to the main thread: actions queue up and run when the player loop
// drains the queue, once per frame. A worker keeps the shared handle it was given on the main
// thread; it never looks the dispatcher up in the context itself.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Fernix::Platform {

class MainThreadDispatcher {
public:
    using Action = std::function<void()>;

    // The current context's dispatcher. Main thread only; pass the handle on to workers.
    static std::shared_ptr<MainThreadDispatcher> Current();

    // Any thread. Refuses an empty action. Returns false, dropping the action, once the owning context has
    // shut down.
    bool Enqueue(Action action);
    // Main thread. Runs the actions queued before the call, oldest first; actions queued while
    // draining wait for the next drain. An action that throws is logged and the rest still run.
    // Returns how many actions ran.
    std::size_t Drain();
    std::size_t PendingCount() const;
    // Drops the queued actions and refuses new ones; the owning context calls it at shut-down.
    void Close();

private:
    mutable std::mutex m_mutex;
    std::vector<Action> m_queue;
    bool m_closed = false;
};

} // namespace Fernix::Platform
