/*
 * Ties the camera's zoom to the start and end of play and its rotation to the board's turns. Awake
 * publishes the instance, records the resting rotation and subscribes the two zoom methods. The
 * board's movement reaches the instance and switches shouldFollow, which Update reads every frame.
 */
#include "skatepark/park/CameraController.h"

#include "core/gameplay/GameplayObject.h"
#include "platform/context/Context.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "skatepark/board/SkateboardController.h"

namespace Skatepark {

using namespace Fernix::Platform;
using Fernix::Core::GameplayObject;

namespace {

// Kept in the current Context rather than in a static, so each context has its own instance.
struct CameraState {
    Ref<CameraController> instance;
};

} // namespace

void CameraController::Describe(TypeBuilder<CameraController>& t) {
    t.Name("CameraController").Base<Behaviour>();
    t.Field("minSize", &CameraController::minSize);
    t.Field("maxSize", &CameraController::maxSize);
    t.Field("zoomDuration", &CameraController::zoomDuration);
}

CameraController* CameraController::Instance() {
    return Context::Current().State<CameraState>().instance.Get();
}

void CameraController::Awake() {
    Context::Current().State<CameraState>().instance = this;
    camera = GetComponent<Camera>();
    // Taken before any following starts, since EndFollowingBoard turns back to exactly this
    // rotation.
    startRotation = GetTransform().Rotation();
    SetZoom(maxSize);
    GameplayObject::OnPlay().Add({this, &CameraController::ZoomIn});
    GameplayObject::OnStopAfterGameOver().Add({this, &CameraController::ZoomOut});
}

// The board may wake after the camera.
void CameraController::Start() {
    if (auto* controller = GameObject::FindObjectOfType<SkateboardController>())
        skateBoard = controller->GetTransform().Parent();
}

void CameraController::OnDestroy() {
    // The object and method pairs must match those added in Awake.
    GameplayObject::OnPlay().Remove({this, &CameraController::ZoomIn});
    GameplayObject::OnStopAfterGameOver().Remove({this, &CameraController::ZoomOut});
}

void CameraController::SetZoom(float amount) {
    if (camera) camera->SetOrthographicSize(amount);
}

void CameraController::ZoomIn() {
    ZoomTo(minSize);
}

void CameraController::ZoomOut() {
    ZoomTo(maxSize);
}

void CameraController::ZoomTo(float size) {
    if (!camera) return;
    // Starting from the present size lets a zoom that begins halfway through another carry on
    // without a jump.
    Tweens::To([this] { return camera ? camera->OrthographicSize() : 0.0f; },
               [this](float value) { SetZoom(value); }, size, zoomDuration)
        .SetEase(Ease::InOutCubic)
        .SetTarget(this);
}

void CameraController::Update() {
    // Each frame starts a short turn of 0.1 s towards the board's latest position, so the view
    // trails it slightly.
    if (shouldFollow && skateBoard) DOLookAt(GetTransform(), skateBoard->Position(), kFollowTime);
}

void CameraController::StartFollowingBoard() {
    shouldFollow = true;
}

void CameraController::EndFollowingBoard() {
    // Cleared first, or Update would go on turning the camera to the board against the turn back.
    shouldFollow = false;
    DORotateQuaternion(GetTransform(), startRotation, kTurnBackTime);
}

} // namespace Skatepark
