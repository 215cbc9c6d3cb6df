/*
 * Keeps suspended coroutines in a list held by the current context and resumes them once their
 * waits end. An awaiter writes the kind of wait into the coroutine's promise; ResumeDue reads it
 * back, steps what is due and destroys what has finished or must stop. Start takes over the
 * coroutine frame and steps it once before listing it, so a routine that ends at once is never
 * listed. The shared control block outlives the frame and tells handles and waiting callers that
 * it is done.
 */
#include "platform/routines/Routine.h"

#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace Fernix::Platform {

namespace {

struct Running {
    Routine::Handle handle;
    std::shared_ptr<RoutineControl> control;
};

struct RoutineState {
    std::vector<Running> running;
    ~RoutineState() {
        for (Running& entry : running) entry.handle.destroy();
    }
};

RoutineState& State() { return Context::Current().State<RoutineState>(); }

bool HostCanRun(const RoutineControl& control) {
    const Behaviour* host = control.host.Get();
    return host && host->IsAlive() && host->CanHostRoutines();
}

bool WaitIsOver(const Routine::promise_type& p) {
    const TimeState& time = TheTimeState();
    // A wait begun in frame 10 cannot end before frame 11, even for zero seconds or a condition
    // that already holds. Waiting on another routine is exempt, as its done flag alone decides.
    if (time.frameCount <= p.suspendedFrame && p.waitKind != WaitKind::Routine) return false;
    switch (p.waitKind) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    case WaitKind::GameSeconds: return time.gameTime >= p.resumeAt;
    case WaitKind::RealSeconds: return time.realtime >= p.resumeAt;
    case WaitKind::Until: return p.condition();
    case WaitKind::Routine: return p.waitingFor->done;
    }
    return true;
}

// Resumes one routine; returns false once it has finished (or failed).
bool Step(Running& entry) {
    Routine::promise_type& promise = entry.handle.promise();
    // The old wait is cleared first because the body writes its next one during resume; clearing
    // afterwards would erase it.
    promise.waitKind = WaitKind::None;
    promise.condition = nullptr;
    promise.waitingFor.reset();
    entry.handle.resume();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& error) {
            Log::Error(std::string("Routine failed: ") + error.what());
        } catch (...) {
            Log::Error("Routine failed with an unknown error");
        }
        return false;
    }
    return !entry.handle.done();
}

// Also used for stopped and failed routines, so a caller awaiting one is released too. The entry
// holds its own share of the control block, which therefore survives the destruction of the
// promise.
void Finish(Running& entry) {
    entry.control->done = true;
    entry.handle.destroy();
}

} // namespace

void Routine::await_suspend(Handle caller) {
    Routine::promise_type& promise = caller.promise();
    promise.waitKind = WaitKind::Routine;
    promise.suspendedFrame = TheTimeState().frameCount;
    // Read before the move below, which leaves m_handle empty.
    promise.waitingFor = m_handle.promise().control;
    Routines::Start(promise.control->host.Get(), std::move(*this));
}

void Wait::Awaiter::await_suspend(Routine::Handle routine) const {
    Routine::promise_type& promise = routine.promise();
    const TimeState& time = TheTimeState();
    promise.waitKind = kind;
    promise.suspendedFrame = time.frameCount;
    if (kind == WaitKind::GameSeconds) promise.resumeAt = time.gameTime + seconds;
    if (kind == WaitKind::RealSeconds) promise.resumeAt = time.realtime + seconds;
}

void Wait::SuspendUntil(Routine::Handle routine, std::function<bool()> condition) {
    Routine::promise_type& promise = routine.promise();
    promise.waitKind = WaitKind::Until;
    promise.suspendedFrame = TheTimeState().frameCount;
    promise.condition = std::move(condition);
}

RoutineHandle Routines::Start(Behaviour* host, Routine routine) {
    if (!routine) return {};
    Running entry{routine.Release(), nullptr};
    entry.control = entry.handle.promise().control;
    entry.control->host = Ref<Behaviour>(host);
    RoutineHandle handle(entry.control);
    // If the host cannot run routines, the body never starts and the returned handle reports not
    // running.
    if (!HostCanRun(*entry.control) || !Step(entry)) {
        Finish(entry);
        return handle;
    }
    State().running.push_back(entry);
    return handle;
}

// Sets flags and leaves destruction to ResumeDue, so a listed routine can call this from its own
// body without losing the frame it runs in.
void Routines::StopAll(const Behaviour* host) {
    for (Running& entry : State().running)
        if (entry.control->host.Get() == host) entry.control->stopRequested = true;
}

void Routines::ResumeDue() {
    RoutineState& state = State();
    // Routines started during the pass wait for the next one; entries are only appended meanwhile.
    const std::size_t count = state.running.size();
    std::vector<std::size_t> finished;
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, because a step may start routines and the append can reallocate the vector.
        Running entry = state.running[i];
        const bool stop = entry.control->stopRequested || !HostCanRun(*entry.control);
        if (stop || (WaitIsOver(entry.handle.promise()) && !Step(entry))) finished.push_back(i);
    }
    // Back to front, so erasing index 3 leaves index 1 valid.
    for (auto it = finished.rbegin(); it != finished.rend(); ++it) {
        Finish(state.running[*it]);
        state.running.erase(state.running.begin() + static_cast<std::ptrdiff_t>(*it));
    }
}

std::size_t Routines::RunningCount() { return State().running.size(); }

} // namespace Fernix::Platform
