/*
 * Stores an animator's states as a plain list with a default state name, and finds them by a
 * linear, case-sensitive search.
 */
#include "platform/animation/AnimatorController.h"

namespace Fernix::Platform {

void Describe(TypeBuilder<AnimatorState>& t) {
    t.Name("AnimatorState");
    t.Field("name", &AnimatorState::name);
    t.Field("clip", &AnimatorState::clip);
    t.Field("speed", &AnimatorState::speed);
    t.Field("loop", &AnimatorState::loop);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& t) {
    t.Name("AnimatorController").Base<Asset>();
    t.Field("states", &AnimatorController::states);
    t.Field("defaultState", &AnimatorController::defaultState);
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    // The first of several equal names wins. The pointer refers into the vector, so a later
    // AddState may invalidate it.
    for (const AnimatorState& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

void AnimatorController::AddState(std::string name, AnimationClip* clip, float speed, bool loop) {
    states.push_back({std::move(name), clip, speed, loop});
}

} // namespace Fernix::Platform
