/*
 * Carries behaviours through their life cycle and runs the frame phases over them. Activation of
 * the scene object wakes and registers a behaviour and queues it for RunStarts; the update phases
 * skip it until its Start has run. Deactivation stops its routines and pairs OnDisable with the
 * earlier OnEnable. The lists live in the current context and may change from inside a callback,
 * so passes go by index and removal during a pass leaves nulls.
 */
#include "platform/scene/Behaviour.h"

#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

#include <exception>
#include <vector>

namespace Fernix::Platform {

namespace {

struct RunnerState {
    // Creation order; removed entries become null and are compacted between passes.
    std::vector<Behaviour*> behaviours;
    std::vector<Behaviour*> pendingStart;
    // A count and not a flag, since a callback may begin another pass; entries may be erased only
    // at zero.
    int running = 0;
    bool holes = false;
};

RunnerState& State() { return Context::Current().State<RunnerState>(); }

// One behaviour's failure must not stop the frame for the others.
template <class F> void Guarded(Behaviour* behaviour, const char* phase, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(std::string(phase) + " of " + behaviour->Name() + " failed: " + error.what());
    }
}

void Compact(RunnerState& state) {
    if (state.running > 0 || !state.holes) return;
    std::erase(state.behaviours, nullptr);
    state.holes = false;
}

// The size is fixed beforehand, so a behaviour registered during the pass waits for the next.
// Activity is checked at each behaviour's turn, so one disabled earlier in the same pass is
// skipped.
template <class F> void ForEachLive(F&& call) {
    RunnerState& state = State();
    ++state.running;
    const std::size_t count = state.behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = state.behaviours[i];
        if (behaviour && behaviour->IsActiveAndEnabled()) call(behaviour);
    }
    --state.running;
    Compact(state);
}

} // namespace

void Behaviour::Describe(TypeBuilder<Behaviour>& t) {
    t.Name("Behaviour").Base<Component>();
    t.Field("enabled", &Behaviour::m_enabled);
}

Behaviour::~Behaviour() {
    if (Context::HasCurrent()) BehaviourRunner::Unregister(this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return m_enabled && GetGameObject() && GetGameObject()->ActiveInHierarchy();
}

// m_enabled does not count here: disabling a behaviour ends its updates, but its routines go on.
bool Behaviour::CanHostRoutines() const { return GetGameObject() && GetGameObject()->ActiveInHierarchy(); }

void Behaviour::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Before Awake or on an inactive object just the flag changes; OnHierarchyActivated reads it
    // later.
    if (!m_awoken || !GetGameObject()->ActiveInHierarchy()) return;
    if (enabled) {
        // Set before the callback, so an OnEnable that disables the behaviour again still gets its
        // OnDisable.
        m_enableCalled = true;
        Guarded(this, "OnEnable", [this] { OnEnable(); });
        if (!m_started) State().pendingStart.push_back(this);
    } else if (m_enableCalled) {
        m_enableCalled = false;
        Guarded(this, "OnDisable", [this] { OnDisable(); });
    }
}

void Behaviour::OnHierarchyActivated() {
    if (!m_awoken) {
        m_awoken = true;
        BehaviourRunner::Register(this);
        Guarded(this, "Awake", [this] { Awake(); });
        if (!GetGameObject()->ActiveInHierarchy()) return; // Awake deactivated it
    }
    // m_enableCalled is already set if Awake toggled the behaviour off and on, and OnEnable must
    // not run twice.
    if (m_enabled && !m_enableCalled) {
        m_enableCalled = true;
        Guarded(this, "OnEnable", [this] { OnEnable(); });
    }
    // May queue the behaviour twice, or while it is disabled; RunStarts filters both by m_started
    // and activity.
    if (!m_started) State().pendingStart.push_back(this);
}

void Behaviour::OnHierarchyDeactivated() {
    StopAllRoutines();
    if (!m_enableCalled) return;
    m_enableCalled = false;
    Guarded(this, "OnDisable", [this] { OnDisable(); });
}

void Behaviour::OnTeardown() {
    StopAllRoutines();
    if (m_awoken) Guarded(this, "OnDestroy", [this] { OnDestroy(); });
    BehaviourRunner::Unregister(this);
}

void BehaviourRunner::Register(Behaviour* behaviour) { State().behaviours.push_back(behaviour); }

void BehaviourRunner::Unregister(Behaviour* behaviour) {
    RunnerState& state = State();
    for (Behaviour*& entry : state.behaviours)
        if (entry == behaviour) {
            entry = nullptr;
            state.holes = true;
        }
    std::erase(state.pendingStart, behaviour);
    Compact(state);
}

void BehaviourRunner::RunStarts() {
    RunnerState& state = State();
    // Start may add behaviours that need starting too: loop until none is left.
    while (!state.pendingStart.empty()) {
        // The queue is emptied into a local batch because Start may push to it during the loop;
        // clear() then gives the moved-from vector a known state.
        const std::vector<Behaviour*> batch = std::move(state.pendingStart);
        state.pendingStart.clear();
        for (Behaviour* behaviour : batch) {
            if (behaviour->m_started || !behaviour->IsActiveAndEnabled()) continue;
            // Set before the call: a Start that throws a std::exception is logged, not retried,
            // and updates follow.
            behaviour->m_started = true;
            Guarded(behaviour, "Start", [behaviour] { behaviour->Start(); });
        }
    }
}

void BehaviourRunner::RunFixedUpdate() {
    ForEachLive([](Behaviour* b) {
        if (b->m_started) Guarded(b, "FixedUpdate", [b] { b->FixedUpdate(); });
    });
}

void BehaviourRunner::RunUpdate() {
    ForEachLive([](Behaviour* b) {
        if (b->m_started) Guarded(b, "Update", [b] { b->Update(); });
    });
}

void BehaviourRunner::RunLateUpdate() {
    ForEachLive([](Behaviour* b) {
        if (b->m_started) Guarded(b, "LateUpdate", [b] { b->LateUpdate(); });
    });
}

void BehaviourRunner::RunGUI() {
    // There is no m_started test here, so OnGUI can reach a behaviour before its Start.
    ForEachLive([](Behaviour* b) { Guarded(b, "OnGUI", [b] { b->OnGUI(); }); });
}

// Does not use ForEachLive, because inactive and disabled behaviours hear of the quit too,
// provided they have woken once.
void BehaviourRunner::RunApplicationQuit() {
    RunnerState& state = State();
    ++state.running;
    const std::size_t count = state.behaviours.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* b = state.behaviours[i]) Guarded(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    --state.running;
    Compact(state);
}

std::size_t BehaviourRunner::Count() { return State().behaviours.size(); }

} // namespace Fernix::Platform
