#pragma once
// Project-wide tween defaults, applied to tweens made after they change. Held per context.

#include "platform/curves/Ease.h"

namespace Fernix::Platform {

struct TweenDefaults {
    Ease ease = Ease::OutQuad;
    float overshootOrAmplitude = kDefaultEaseOvershoot;
    float period = 0.0f;
};

class TweenSettings {
public:
    static void SetDefaultEase(Ease ease, float overshootOrAmplitude = kDefaultEaseOvershoot,
                               float period = 0.0f);
    static const TweenDefaults& Defaults();
};

} // namespace Fernix::Platform
