/*
 * Tweens a marker between a shown and a hidden pose as game events arrive. Start records the
 * authored scale and position before it subscribes, because DoAnimation derives its targets from
 * them and not from the current, perhaps half-finished, pose.
 */
#include "skatepark/unlockables/PlacedUnlockableDisplay.h"

#include "core/gameplay/GameplayObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "skatepark/park/CameraController.h"

namespace Skatepark {

using namespace Fernix::Platform;
using Fernix::Core::GameplayObject;

void PlacedUnlockableDisplay::Describe(TypeBuilder<PlacedUnlockableDisplay>& t) {
    t.Name("PlacedUnlockableDisplay").Base<Behaviour>();
    t.Field("yGrowTime", &PlacedUnlockableDisplay::yGrowTime);
    t.Field("xGrowTime", &PlacedUnlockableDisplay::xGrowTime);
    t.Field("yMoveTime", &PlacedUnlockableDisplay::yMoveTime);
    t.Field("yoffset", &PlacedUnlockableDisplay::yoffset);
}

void PlacedUnlockableDisplay::Start() {
    targetScale = GetTransform().LocalScale();
    defaultPos = GetTransform().LocalPosition();
    GameplayObject::OnPlay().Add({this, &PlacedUnlockableDisplay::Hide});
    GameplayObject::OnStopAfterGameOver().Add({this, &PlacedUnlockableDisplay::Show});
}

void PlacedUnlockableDisplay::OnDestroy() {
    // The events are class-wide and can outlast this marker, so both handlers come off here.
    GameplayObject::OnPlay().Remove({this, &PlacedUnlockableDisplay::Hide});
    GameplayObject::OnStopAfterGameOver().Remove({this, &PlacedUnlockableDisplay::Show});
}

void PlacedUnlockableDisplay::DoAnimation(int direction) {
    Transform& transform = GetTransform();
    // Used as a multiplier: 0 gives zero scale at the rest height, while 1 with the default
    // yoffset of -0.5 gives full scale at defaultPos.y + 0.5.
    const auto shown = static_cast<float>(direction);
    // Stops a tween still running from the opposite call, which would otherwise write the same
    // axes as the new ones.
    Tweens::KillAll(transform);
    DOLocalMoveY(transform, defaultPos.y - yoffset * shown, yMoveTime);
    DOLocalScaleY(transform, targetScale.y * shown, yGrowTime);
    DOLocalScaleX(transform, targetScale.x * shown, xGrowTime);
}

void PlacedUnlockableDisplay::Update() {
    if (const CameraController* camera = CameraController::Instance())
        GetTransform().LookAt(camera->GetTransform());
}

} // namespace Skatepark
