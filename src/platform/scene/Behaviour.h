#pragma once
// A component with the engine's life cycle: awake, enable, start (before the first update),
// update, fixed update, late update, GUI pass, disable, destroy, application quit.

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace Fernix::Platform {

class Behaviour : public Component {
    FERNIX_REFLECTED(Behaviour)
public:
    ~Behaviour() override;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool CanHostRoutines() const;

    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine)); }
    void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines() { Routines::StopAll(this); }

    static void Describe(TypeBuilder<Behaviour>& t);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    void OnHierarchyActivated() override;
    void OnHierarchyDeactivated() override;
    void OnTeardown() override;

private:
    friend class BehaviourRunner;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableCalled = false;
};

// Drives every live behaviour through the frame phases (used by the player loop).
class BehaviourRunner {
public:
    static void Register(Behaviour* behaviour);
    static void Unregister(Behaviour* behaviour);
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunGUI();
    static void RunApplicationQuit();
    static std::size_t Count();
};

} // namespace Fernix::Platform
