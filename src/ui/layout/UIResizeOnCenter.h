#pragma once
// Scales the object's first child by scaleCurve of the rectangle's width as a fraction of the
// screen's width, every frame.

#include "platform/curves/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

#include <array>

namespace Fernix::UI {

class UIResizeOnCenter : public Platform::Behaviour {
    FERNIX_REFLECTED(UIResizeOnCenter)
public:
    Platform::AnimationCurve scaleCurve;
    std::array<Platform::Vector3, 4> arr{};

    static void Describe(Platform::TypeBuilder<UIResizeOnCenter>& t);

protected:
    void Update() override;
};

} // namespace Fernix::UI
