#pragma once
// The application context: every piece of engine state, and every class-wide state of the
// framework, lives here. A test creates a fresh context, so nothing leaks between tests.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Fernix::Platform {

class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The context of the running application (the most recently created one still alive).
    static Context& Current();
    static bool HasCurrent();

    // The state block of type T, created on first use and destroyed with the context,
    // in the reverse order of creation.
    template <class T> T& State() {
        const std::size_t slot = SlotOf<T>();
        if (slot >= m_slots.size()) m_slots.resize(slot + 1);
        if (!m_slots[slot]) Create<T>(slot);
        return *static_cast<T*>(m_slots[slot]->Get());
    }

    // Runs when the context goes, before any state is destroyed (newest first), so that
    // objects that refer to several states can be torn down while all of them still exist.
    void AtTeardown(std::function<void()> action) { m_teardown.push_back(std::move(action)); }

    template <class T> T* FindState() const {
        const std::size_t slot = SlotOf<T>();
        return slot < m_slots.size() && m_slots[slot] ? static_cast<T*>(m_slots[slot]->Get()) : nullptr;
    }

private:
    struct Holder {
        virtual ~Holder() = default;
        virtual void* Get() = 0;
    };
    template <class T> struct TypedHolder final : Holder {
        T value;
        void* Get() override { return &value; }
    };

    static std::size_t NextSlot();
    template <class T> static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    template <class T> void Create(std::size_t slot) {
        // T's constructor may ask for other states, which can grow m_slots: index afterwards.
        auto holder = std::make_unique<TypedHolder<T>>();
        m_slots[slot] = std::move(holder);
        m_creationOrder.push_back(slot);
    }

    std::vector<std::unique_ptr<Holder>> m_slots;
    std::vector<std::size_t> m_creationOrder;
    std::vector<std::function<void()>> m_teardown;
    Context* m_previous = nullptr;
};

} // namespace Fernix::Platform
