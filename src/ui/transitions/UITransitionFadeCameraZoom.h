#pragma once
// A fade that also zooms the main camera: its field of view runs from defaultFov - fovOffset
// (hidden) to defaultFov (shown) along fovCurve. The default is the camera's view at each start.

#include "ui/transitions/UITransitionFade.h"

#include <cstdint>

namespace Fernix::Platform {
class Camera;
}

namespace Fernix::UI {

class UITransitionFadeCameraZoom : public UITransitionFade {
    FERNIX_REFLECTED(UITransitionFadeCameraZoom)
public:
    Platform::AnimationCurve fovCurve;
    std::int32_t fovOffset = 10;
    float defaultFov = 0.0f;
    Platform::Ref<Platform::Camera> cameraToAffect;

    void StartTransition(int direction, Callback<> callback, Platform::RectTransform* target) override;
    void DoTransition(float p, int direction) override;

    static void Describe(Platform::TypeBuilder<UITransitionFadeCameraZoom>& t);
};

} // namespace Fernix::UI
