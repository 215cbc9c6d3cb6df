/*
 * Calls TypeOf for the clip, controller and animator types to register them.
 */
#include "platform/animation/AnimationTypes.h"

#include "platform/animation/Animator.h"

namespace Fernix::Platform {

void RegisterAnimationTypes() {
    TypeOf<AnimationClip>();
    TypeOf<AnimatorController>();
    TypeOf<Animator>();
}

} // namespace Fernix::Platform
