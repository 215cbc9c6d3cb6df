/*
 * Adds a camera zoom to the fade: the base class does its own step first, then the main camera's
 * field of view is set from the same p.
 */
#include "ui/transitions/UITransitionFadeCameraZoom.h"

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Fernix::UI {

void UITransitionFadeCameraZoom::Describe(Platform::TypeBuilder<UITransitionFadeCameraZoom>& t) {
    t.Name("Fernix.UI.UITransitionFadeCameraZoom").Base<UITransitionFade>();
    t.Field("fovCurve", &UITransitionFadeCameraZoom::fovCurve);
    t.Field("fovOffset", &UITransitionFadeCameraZoom::fovOffset);
}

void UITransitionFadeCameraZoom::StartTransition(int direction, Callback<> callback,
                                                 Platform::RectTransform* target) {
    UITransitionFade::StartTransition(direction, std::move(callback), target);
    cameraToAffect = Platform::Camera::Main();
    // With no main camera the old defaultFov stays, and the steps below skip the zoom.
    if (cameraToAffect) defaultFov = cameraToAffect->FieldOfView();
}

void UITransitionFadeCameraZoom::DoTransition(float p, int direction) {
    UITransitionFade::DoTransition(p, direction);
    if (Platform::Camera* camera = cameraToAffect.Get()) {
        const float offset = static_cast<float>(fovOffset);
        // With defaultFov 60 and fovOffset 10, a curve value of 0 gives 50, 0.5 gives 55 and 1
        // gives 60; the clamp cuts any overshoot of the curve.
        camera->SetFieldOfView(defaultFov - offset + offset * std::clamp(fovCurve.Evaluate(p), 0.0f, 1.0f));
    }
}

} // namespace Fernix::UI
