#pragma once
// The game camera: zooms in (orthographic size minSize) when a game starts and out (maxSize) when it
// ends, and while a trick runs turns every frame towards the board's parent, then back.

#include "platform/math/Quaternion.h"
#include "platform/objects/Ref.h"
#include "platform/render/Camera.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Transform.h"

namespace Skatepark {

class CameraController : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(CameraController)
public:
    static constexpr float kTurnBackTime = 0.7f;
    static constexpr float kFollowTime = 0.1f;

    float minSize = 12.0f;
    float maxSize = 24.0f;
    float zoomDuration = 0.4f;
    Fernix::Platform::Ref<Fernix::Platform::Transform> skateBoard;
    Fernix::Platform::Quaternion startRotation;
    bool shouldFollow = false;
    Fernix::Platform::Ref<Fernix::Platform::Camera> camera;

    // Class-wide: the controller created last, or none.
    static CameraController* Instance();

    void SetZoom(float amount);
    void ZoomIn();
    void ZoomOut();
    void StartFollowingBoard();
    void EndFollowingBoard();

    static void Describe(Fernix::Platform::TypeBuilder<CameraController>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ZoomTo(float size);
};

} // namespace Skatepark
