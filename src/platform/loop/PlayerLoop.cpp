/*
 * Runs one frame in a fixed order: clocks, pending scene operations, fixed steps, update, late
 * update, GUI and destruction, with hooks called at set points between them. The clocks move
 * first, so everything later in the frame sees the new times. Hooks and the quit flags live in the
 * current context's LoopState, and the times in TimeState.
 */
#include "platform/loop/PlayerLoop.h"

#include "platform/context/Context.h"
#include "platform/loop/Time.h"
#include "platform/objects/Object.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace Fernix::Platform {

namespace {

struct Hook {
    int id;
    LoopPhase phase;
    std::function<void()> run;
    bool removed = false;
};

struct LoopState {
    std::deque<Hook> hooks;
    int nextId = 1;
    // Counts nested passes rather than holding a flag, since a hook may start another pass;
    // entries are erased only once it is back at zero.
    int running = 0;
    bool removed = false;
    bool quitRequested = false;
    bool quitNotified = false;
};

LoopState& State() { return Context::Current().State<LoopState>(); }

void DropRemovedHooks(LoopState& state) {
    if (state.running > 0 || !state.removed) return;
    std::erase_if(state.hooks, [](const Hook& hook) { return hook.removed; });
    state.removed = false;
}

// A hook may add or remove hooks while it runs: the deque keeps running entries in place, and
// removal only marks an entry until no pass is running, so that a frame allocates nothing.
void RunHooks(LoopPhase phase) {
    LoopState& state = State();
    ++state.running;
    // Indexing and rereading the size keep the loop valid when a hook adds another. An addition
    // for the phase now running is reached in this same pass.
    for (std::size_t i = 0; i < state.hooks.size(); ++i) {
        const Hook& hook = state.hooks[i];
        if (hook.phase == phase && !hook.removed) hook.run();
    }
    --state.running;
    DropRemovedHooks(state);
}

void AdvanceClocks(TimeState& time, float frameSeconds) {
    ++time.frameCount;
    time.unscaledDeltaTime = frameSeconds;
    time.unscaledTime += frameSeconds;
    // Only game time is capped and scaled. With the default cap of 1/3, a frame of 0.5 s at scale
    // 1 adds 0.5 to unscaled time but about 0.333 to game time, which also limits how many fixed
    // steps are owed.
    time.deltaTime = std::min(frameSeconds, time.maximumDeltaTime) * time.timeScale;
    time.gameTime += time.deltaTime;
}

// Takes as many whole steps as fit and leaves the remainder for later frames. From zero, with a
// step of 0.02 and game time at 0.05, it runs two steps, reaching 0.04. The small tolerance keeps
// rounding from delaying a step that is due.
void RunFixedSteps(TimeState& time) {
    // Fixed steps catch the fixed clock up with game time.
    while (time.fixedTime + time.fixedDeltaTime <= time.gameTime + 1e-9) {
        time.fixedTime += time.fixedDeltaTime;
        // While this is set, Time::GameTime and Time::DeltaTime report the fixed clock, for the
        // behaviours and the hooks alike.
        time.inFixedStep = true;
        BehaviourRunner::RunFixedUpdate();
        RunHooks(LoopPhase::AfterFixedStep);
        time.inFixedStep = false;
    }
}

} // namespace

void PlayerLoop::RunFrame(float frameSeconds) {
    TimeState& time = TheTimeState();
    AdvanceClocks(time, std::max(frameSeconds, 0.0f));
    SceneManager::ProcessPendingOperations();
    RunHooks(LoopPhase::FrameStart);

    BehaviourRunner::RunStarts();
    RunFixedSteps(time);

    // Starts run again because the fixed steps have run since the first pass, and Update comes
    // next.
    BehaviourRunner::RunStarts();
    BehaviourRunner::RunUpdate();
    Routines::ResumeDue();
    RunHooks(LoopPhase::AfterUpdate);

    BehaviourRunner::RunLateUpdate();
    RunHooks(LoopPhase::AfterLateUpdate);
    BehaviourRunner::RunGUI();

    ObjectLifetime::ProcessPending(time.gameTime);
    RunHooks(LoopPhase::FrameEnd);
}

void PlayerLoop::AdvanceRealtime(double seconds) { TheTimeState().realtime += std::max(seconds, 0.0); }

int PlayerLoop::AddHook(LoopPhase phase, std::function<void()> hook) {
    LoopState& state = State();
    state.hooks.push_back({state.nextId, phase, std::move(hook)});
    return state.nextId++;
}

void PlayerLoop::RemoveHook(int id) {
    LoopState& state = State();
    for (Hook& hook : state.hooks)
        if (hook.id == id) hook.removed = true;
    state.removed = true;
    DropRemovedHooks(state);
}

void PlayerLoop::RequestQuit() { State().quitRequested = true; }
bool PlayerLoop::QuitRequested() { return State().quitRequested; }

void PlayerLoop::NotifyQuit() {
    LoopState& state = State();
    // The flag is set before the behaviours are told, so a repeated or nested call does nothing.
    if (state.quitNotified) return;
    state.quitNotified = true;
    BehaviourRunner::RunApplicationQuit();
}

} // namespace Fernix::Platform
