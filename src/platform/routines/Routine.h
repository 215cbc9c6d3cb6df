#pragma once
// Routines: C++20 coroutines that run across frames on a behaviour.
//
//   Routine Blink(Light* light) {
//       for (;;) {
//           light->Toggle();
//           co_await Wait::Seconds(0.5f);
//       }
//   }
//   behaviour->StartRoutine(Blink(light));
//
// A routine runs at once until its first wait, then is resumed by the player loop after the
// per-frame update. It stops when its host behaviour is destroyed or its scene object is
// deactivated, or when stopped through its handle.

#include "platform/objects/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace Fernix::Platform {

class Behaviour;

struct RoutineControl {
    bool done = false;
    bool stopRequested = false;
    Ref<Behaviour> host;
};

// Observes a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineControl> control) : m_control(std::move(control)) {}
    bool IsRunning() const { return m_control && !m_control->done; }
    explicit operator bool() const { return static_cast<bool>(m_control); }
    bool operator==(const RoutineHandle& other) const { return m_control == other.m_control; }
    void Stop() const {
        if (m_control) m_control->stopRequested = true;
    }

private:
    std::shared_ptr<RoutineControl> m_control;
};

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Until, Routine };

class Routine {
public:
    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double resumeAt = 0.0;
        int suspendedFrame = 0;
        std::function<bool()> condition;
        std::shared_ptr<RoutineControl> waitingFor;
        std::shared_ptr<RoutineControl> control = std::make_shared<RoutineControl>();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (m_handle) m_handle.destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }
    Handle Release() { return std::exchange(m_handle, {}); }
    explicit operator bool() const { return static_cast<bool>(m_handle); }

    // Awaiting a routine runs it on the same host and resumes the caller when it has finished.
    bool await_ready() const noexcept { return !m_handle; }
    void await_suspend(Handle caller);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

// Things a routine can wait for.
//
// Every awaiter is trivially destructible, and a condition may only capture what is trivially
// destructible (references, pointers, numbers): g++ 12 destroys the temporaries of a co_await
// expression twice, which is harmless only for such objects. Keep owned state in the routine's
// own locals and capture a pointer to it.
struct Wait {
    struct Awaiter {
        WaitKind kind;
        double seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle routine) const;
        void await_resume() const noexcept {}
    };
    template <class F> struct ConditionAwaiter {
        static_assert(std::is_trivially_destructible_v<F>,
                      "A wait condition may capture only references, pointers and plain values");
        F condition;
        bool expected;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle routine) const {
            SuspendUntil(routine, [c = condition, e = expected] { return static_cast<bool>(c()) == e; });
        }
        void await_resume() const noexcept {}
    };

    // The next frame's routine pass.
    static Awaiter NextFrame() { return {WaitKind::NextFrame, 0.0}; }
    // Seconds of game time (scaled by the time scale).
    static Awaiter Seconds(double seconds) { return {WaitKind::GameSeconds, seconds}; }
    // Seconds of real time (ignores the time scale).
    static Awaiter SecondsRealtime(double seconds) { return {WaitKind::RealSeconds, seconds}; }
    // Until the condition holds; it is checked once per frame from the next frame on.
    template <class F> static ConditionAwaiter<std::decay_t<F>> Until(F&& condition) {
        return {std::forward<F>(condition), true};
    }
    template <class F> static ConditionAwaiter<std::decay_t<F>> While(F&& condition) {
        return {std::forward<F>(condition), false};
    }

private:
    static void SuspendUntil(Routine::Handle routine, std::function<bool()> condition);
};

class Routines {
public:
    // Starts a routine on a host; it runs at once until its first wait.
    static RoutineHandle Start(Behaviour* host, Routine routine);
    static void StopAll(const Behaviour* host);
    // Resumes every routine whose wait is over (called by the player loop).
    static void ResumeDue();
    static std::size_t RunningCount();
};

} // namespace Fernix::Platform
