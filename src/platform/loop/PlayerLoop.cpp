#include "platform/loop/PlayerLoop.h"

#include "platform/context/Context.h"
#include "platform/loop/Time.h"
#include "platform/objects/Object.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <vector>

namespace Fernix::Platform {

namespace {

struct Hook {
    int id;
    LoopPhase phase;
    std::function<void()> run;
};

struct LoopState {
    std::vector<Hook> hooks;
    int nextId = 1;
    bool quitRequested = false;
    bool quitNotified = false;
};

LoopState& State() { return Context::Current().State<LoopState>(); }

void RunHooks(LoopPhase phase) {
    const std::vector<Hook> hooks = State().hooks; // a hook may add or remove hooks
    for (const Hook& hook : hooks)
        if (hook.phase == phase) hook.run();
}

void AdvanceClocks(TimeState& time, float frameSeconds) {
    ++time.frameCount;
    time.unscaledDeltaTime = frameSeconds;
    time.unscaledTime += frameSeconds;
    time.deltaTime = std::min(frameSeconds, time.maximumDeltaTime) * time.timeScale;
    time.gameTime += time.deltaTime;
}

void RunFixedSteps(TimeState& time) {
    // Fixed steps catch the fixed clock up with game time.
    while (time.fixedTime + time.fixedDeltaTime <= time.gameTime + 1e-9) {
        time.fixedTime += time.fixedDeltaTime;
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
    std::erase_if(State().hooks, [id](const Hook& hook) { return hook.id == id; });
}

void PlayerLoop::RequestQuit() { State().quitRequested = true; }
bool PlayerLoop::QuitRequested() { return State().quitRequested; }

void PlayerLoop::NotifyQuit() {
    LoopState& state = State();
    if (state.quitNotified) return;
    state.quitNotified = true;
    BehaviourRunner::RunApplicationQuit();
}

} // namespace Fernix::Platform
