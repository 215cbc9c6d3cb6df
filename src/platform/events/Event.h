#pragma once
// Events without or with typed arguments: handlers run in the order they were added. Raising
// works on a snapshot, so a handler may add or remove handlers while the event runs.

#include "platform/events/Delegate.h"
#include "platform/reflection/TypeOf.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Fernix::Platform {

template <class... Args> class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) {
        if (handler) m_handlers.push_back(std::move(handler));
    }
    // Removes the most recently added equal handler, as multicast delegates do.
    bool Remove(const Handler& handler) {
        const auto it = std::find(m_handlers.rbegin(), m_handlers.rend(), handler);
        if (it == m_handlers.rend()) return false;
        m_handlers.erase(std::next(it).base());
        return true;
    }
    bool Contains(const Handler& handler) const {
        return std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end();
    }
    void Clear() { m_handlers.clear(); }
    bool Empty() const { return m_handlers.empty(); }
    std::size_t Count() const { return m_handlers.size(); }

    void Raise(Args... args) const {
        const std::vector<Handler> snapshot = m_handlers;
        for (const Handler& handler : snapshot)
            handler(args...);
    }

    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

private:
    std::vector<Handler> m_handlers;
};

// An event can be a field of an asset (found by name through its field declarations); it has no
// fields of its own. Named by its number of arguments: "Event", "Event`1", "Event`2"…
template <class... Args> void Describe(TypeBuilder<Event<Args...>>& t) {
    t.Name(sizeof...(Args) == 0 ? std::string("Event") : "Event`" + std::to_string(sizeof...(Args)));
}

} // namespace Fernix::Platform
