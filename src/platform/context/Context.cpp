/*
 * Chains contexts through m_previous, so that creating one makes it current and destroying the
 * current one brings back its predecessor.
 */
#include "platform/context/Context.h"

#include <atomic>
#include <stdexcept>

namespace Fernix::Platform {

namespace {
Context* g_current = nullptr;
}

Context::Context() : m_previous(g_current) { g_current = this; }

Context::~Context() {
    while (!m_teardown.empty()) {
        // Taken out of the list before it runs, so an action may register another one through
        // AtTeardown; that one then runs next.
        auto action = std::move(m_teardown.back());
        m_teardown.pop_back();
        action();
    }
    // Destroy the states newest first: later states may refer to earlier ones.
    for (auto it = m_creationOrder.rbegin(); it != m_creationOrder.rend(); ++it) m_slots[*it].reset();
    if (g_current == this) g_current = m_previous;
}

Context& Context::Current() {
    if (!g_current) throw std::logic_error("No application context exists");
    return *g_current;
}

bool Context::HasCurrent() { return g_current != nullptr; }

std::size_t Context::NextSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

} // namespace Fernix::Platform
