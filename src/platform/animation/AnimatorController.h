#pragma once
// The states an animator can play: each a name, a clip, a speed and whether it loops.

#include "platform/animation/AnimationClip.h"
#include "platform/objects/Asset.h"
#include "platform/objects/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Platform {

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1.0f;
    bool loop = false;
};
void Describe(TypeBuilder<AnimatorState>& t);

class AnimatorController final : public Asset {
    FERNIX_REFLECTED(AnimatorController)
public:
    std::vector<AnimatorState> states;
    // Played when an animator wakes; empty for none.
    std::string defaultState;

    const AnimatorState* FindState(std::string_view name) const;
    void AddState(std::string name, AnimationClip* clip, float speed = 1.0f, bool loop = false);

    static void Describe(TypeBuilder<AnimatorController>& t);
};

} // namespace Fernix::Platform
