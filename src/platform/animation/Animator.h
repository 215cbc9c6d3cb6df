#pragma once
// Plays the states of a controller on its object's hierarchy: once a frame, after the updates,
// it moves the current state on by the game clock (times its own and the state's speed) and
// samples the state's clip. A state that does not loop holds its last pose.

#include "platform/animation/AnimatorController.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/scene/Behaviour.h"

#include <string>
#include <string_view>

namespace Fernix::Platform {

struct AnimatorStateInfo {
    std::string name;
    // Seconds into the state over its length; past 1 once a state has run through (loops count up).
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator final : public Behaviour {
    FERNIX_REFLECTED(Animator)
public:
    static constexpr LoopPhase kTickPhase = LoopPhase::AfterUpdate;

    AnimatorController* Controller() const { return m_controller.Get(); }
    void SetController(AnimatorController* controller) { m_controller = controller; }
    void SetSpeed(float speed) { m_speed = speed; }

    // Starts the named state at normalizedTime (0 from its beginning); the pose is taken this frame.
    // An unknown name is logged and changes nothing. There is one layer: -1 and 0 name it.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    // Layer 0 only (std::out_of_range otherwise). No state: an empty name.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // Engine internal: one frame of game time.
    void Tick();

    static void Describe(TypeBuilder<Animator>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    const AnimatorState* CurrentState() const;
    void Sample();

    Ref<AnimatorController> m_controller;
    float m_speed = 1.0f;
    std::string m_state;
    float m_time = 0.0f;
    bool m_fresh = false; // started this frame: sampled where it starts
};

} // namespace Fernix::Platform
