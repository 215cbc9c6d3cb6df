/*
 * Keeps the ease defaults as state of the current context; setting them replaces all three values
 * together.
 */
#include "platform/tween/TweenSettings.h"

#include "platform/context/Context.h"

namespace Fernix::Platform {

void TweenSettings::SetDefaultEase(Ease ease, float overshootOrAmplitude, float period) {
    Context::Current().State<TweenDefaults>() = {ease, overshootOrAmplitude, period};
}

const TweenDefaults& TweenSettings::Defaults() {
    return Context::Current().State<TweenDefaults>();
}

} // namespace Fernix::Platform
