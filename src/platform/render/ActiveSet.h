#pragma once
// The components of one kind that are active now, in the order they became active; kept in the
// context so that hosts and frame hooks can walk them without searching the scenes. A kind that
// declares `static constexpr LoopPhase kTickPhase` and `void Tick()` is ticked once a frame there.

#include "platform/context/Context.h"
#include "platform/loop/PlayerLoop.h"

#include <algorithm>
#include <vector>

namespace Fernix::Platform {

template <class T> class ActiveSet {
public:
    ActiveSet() {
        if constexpr (requires { T::kTickPhase; }) PlayerLoop::AddHook(T::kTickPhase, [this] { TickAll(); });
    }

    static const std::vector<T*>& Items() { return Context::Current().State<ActiveSet>().m_items; }
    static void Add(T* item) {
        auto& items = Context::Current().State<ActiveSet>().m_items;
        if (!Contains(items, item)) items.push_back(item);
    }
    static void Remove(T* item) {
        if (!Context::HasCurrent()) return;
        if (auto* set = Context::Current().FindState<ActiveSet>()) std::erase(set->m_items, item);
    }

private:
    static bool Contains(const std::vector<T*>& items, const T* item) {
        return std::find(items.begin(), items.end(), item) != items.end();
    }
    void TickAll() {
        const std::vector<T*> ticking = m_items;
        // A tick may remove (and destroy) others: only those still here are ticked.
        for (T* item : ticking)
            if (Contains(m_items, item)) item->Tick();
    }

    std::vector<T*> m_items;
};

} // namespace Fernix::Platform
