/*
 * Plays one named controller state at a time by advancing a clock and posing the object's
 * hierarchy from the state's clip. Play records the state name and start time; each Tick then
 * advances the time, unless the state has just started, and samples. The clock runs on unwrapped,
 * and looping or clamping is applied only when sampling.
 */
#include "platform/animation/Animator.h"

#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/render/ActiveSet.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <cmath>
#include <stdexcept>

namespace Fernix::Platform {

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Name("Animator").Base<Behaviour>();
    t.Field("controller", &Animator::m_controller);
    t.Field("speed", &Animator::m_speed);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer != -1 && layer != 0) {
        Log::Warning("Animator on '" + GetGameObject()->Name() + "' has no layer " + std::to_string(layer));
        return;
    }
    const AnimatorController* controller = m_controller.Get();
    const AnimatorState* state = controller ? controller->FindState(stateName) : nullptr;
    if (!state) {
        Log::Warning("Animator on '" + GetGameObject()->Name() + "' has no state named '" +
                     std::string(stateName) + "'");
        return;
    }
    // Measuring the clip first lets a defective curve be reported here, before any member changes,
    // so the previous state keeps playing.
    float length = 0.0f;
    try {
        length = state->clip ? state->clip->Length() : 0.0f;
    } catch (const std::invalid_argument& error) {
        Log::Error("Animator on '" + GetGameObject()->Name() + "' cannot play '" + state->name +
                   "': " + error.what());
        return;
    }
    m_state = state->name;
    // Normalized time becomes seconds: 0.25 of a 2-second clip starts at 0.5. A state without a
    // clip starts at 0.
    m_time = normalizedTime * length;
    m_fresh = true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0) throw std::out_of_range("An animator has layer 0 only, not " + std::to_string(layer));
    AnimatorStateInfo info;
    const AnimatorState* state = CurrentState();
    if (!state) return info;
    info.name = state->name;
    info.length = state->clip ? state->clip->Length() : 0.0f;
    // Not wrapped for loops: 5 seconds into a 2-second clip gives 2.5, that is, two full runs and
    // a half.
    info.normalizedTime = info.length > 0 ? m_time / info.length : 0.0f;
    info.speed = state->speed;
    info.loop = state->loop;
    return info;
}

// The state is looked up by name on every call, so after SetController the same name resolves in
// the new controller, and playback stops if it has none.
const AnimatorState* Animator::CurrentState() const {
    const AnimatorController* controller = m_controller.Get();
    return controller && !m_state.empty() ? controller->FindState(m_state) : nullptr;
}

void Animator::Tick() {
    const AnimatorState* state = CurrentState();
    if (!state || !IsActiveAndEnabled()) return;
    // A fresh state skips one advance so its starting pose is shown. While the animator is
    // inactive the early return keeps the flag, so the start is not lost.
    if (!m_fresh) m_time += Platform::Time::DeltaTime() * m_speed * state->speed;
    m_fresh = false;
    Sample();
}

void Animator::Sample() {
    const AnimatorState* state = CurrentState();
    const AnimationClip* clip = state ? state->clip.Get() : nullptr;
    if (!clip) return;
    const float length = clip->Length();
    // A negative speed can take the clock below zero; the pose then holds at the start.
    float time = std::max(m_time, 0.0f);
    // At 5 seconds into a 2-second clip, a loop samples at 1 and a non-looping state at 2. At
    // exactly 2, a loop is back at 0.
    if (length > 0) time = state->loop ? std::fmod(time, length) : std::min(time, length);
    clip->SampleOn(GetTransform(), time);
}

void Animator::OnEnable() {
    ActiveSet<Animator>::Add(this);
    // Only an animator that has not played yet starts the default state, so enabling it again
    // resumes the current state where it stopped.
    if (m_state.empty() && m_controller && !m_controller->defaultState.empty())
        Play(m_controller->defaultState);
}

void Animator::OnDisable() {
    ActiveSet<Animator>::Remove(this);
}
void Animator::OnDestroy() {
    ActiveSet<Animator>::Remove(this);
}

} // namespace Fernix::Platform
