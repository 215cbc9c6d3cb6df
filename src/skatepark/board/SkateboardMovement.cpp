/*
 * Carries the board along the ramp path in fixed steps and handles starting, losing and resetting
 * a game. Awake finds the controller, builds the path and calls Reset; nothing moves until
 * SetStarted(true). Each step then picks a target point, pulls the board part of the way there and
 * rolls its body to the ground. Near an end of the path Move hands over to ChangeSides, whose
 * timeline alters speedMultiplier, minDistance, forward and listPosition, so the steps here and
 * the turn share those fields.
 */
#include "skatepark/board/SkateboardMovement.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "core/timekeeping/TimeManager.h"
#include "platform/context/Context.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/scene/RequiredReferences.h"
#include "skatepark/board/BoardSounds.h"
#include "skatepark/board/RampPath.h"
#include "skatepark/board/SkateboardController.h"

#include <cmath>

namespace Skatepark {

using namespace Fernix::Platform;
using Fernix::Core::GameManager;

namespace {

struct MovementState {
    Event<> failEvent;
    Event<const TrickResult&> trickJudgedEvent;
    Event<> changeSidesEvent;
    Tween sideChanger;
};

// The current context holds the MovementState, so the events and the turn's tween belong to the
// class instead of to one board.
MovementState& State() {
    return Context::Current().State<MovementState>();
}

constexpr float kRollingVolume = 0.1f;
constexpr float kProbeLength = 500.0f;
constexpr float kGameOverPause = 3.0f;

// Awake registers the pause and OnDestroy removes it with a value built here, so both calls must
// go on naming the same object and method.
Fernix::Core::GameplayObject::BeforeGameOverMethod
PauseMethod(SkateboardMovement* movement, void (SkateboardMovement::*method)(Callback<>)) {
    return {movement, method};
}

} // namespace

// speedMultiplier and minDistance are registered too, but the Reset in Awake sets them to 1 and
// 0.4 whatever they held.
void SkateboardMovement::Describe(TypeBuilder<SkateboardMovement>& t) {
    t.Name("SkateboardMovement").Base<Behaviour>();
    t.Field("topRelativeTo", &SkateboardMovement::topRelativeTo);
    t.Field("bottomCorner", &SkateboardMovement::bottomCorner);
    t.Field("lineRenderer", &SkateboardMovement::lineRenderer);
    t.Field("layerOrder", &SkateboardMovement::layerOrder);
    t.Field("SEGMENT_COUNT", &SkateboardMovement::SEGMENT_COUNT);
    t.Field("skateboardSound", &SkateboardMovement::skateboardSound);
    t.Field("failClip", &SkateboardMovement::failClip);
    t.Field("failStreak", &SkateboardMovement::failStreak);
    t.Field("gainStreak", &SkateboardMovement::gainStreak);
    t.Field("gainScoreClip", &SkateboardMovement::gainScoreClip);
    t.Field("speedMultiplier", &SkateboardMovement::speedMultiplier);
    t.Field("skateBoard", &SkateboardMovement::skateBoard);
    t.Field("leftCast", &SkateboardMovement::leftCast);
    t.Field("rightCast", &SkateboardMovement::rightCast);
    t.Field("zPosition", &SkateboardMovement::zPosition);
    t.Field("speed", &SkateboardMovement::speed);
    t.Field("streakTrail", &SkateboardMovement::streakTrail);
    t.Field("minDistance", &SkateboardMovement::minDistance);
}

Event<>& SkateboardMovement::FailEvent() {
    return State().failEvent;
}
Event<const TrickResult&>& SkateboardMovement::TrickJudgedEvent() {
    return State().trickJudgedEvent;
}
Event<>& SkateboardMovement::ChangeSidesEvent() {
    return State().changeSidesEvent;
}
Tween& SkateboardMovement::SideChanger() {
    return State().sideChanger;
}

void SkateboardMovement::Awake() {
    if (skateBoard) skateboardController = skateBoard->GetComponent<SkateboardController>();
    RequireReferences(*this, {{"skateBoard", skateBoard},
                              {"SkateboardController", skateboardController},
                              {"leftCast", leftCast},
                              {"rightCast", rightCast}});
    SetupLinerendererAndPath();
    Reset();
    if (auto* game = GameManager::GetGameplayObject())
        game->AppendBeforeGameOverMethod(PauseMethod(this, &SkateboardMovement::WaitBeforeGameOver), -1);
}

// The registered pause is bound to this object, so it has to leave the game-over chain before the
// object goes.
void SkateboardMovement::OnDestroy() {
    BoardSounds::Stop(playingAudio);
    if (auto* game = GameManager::GetGameplayObject())
        game->RemoveBeforeGameOverMethod(PauseMethod(this, &SkateboardMovement::WaitBeforeGameOver));
}

void SkateboardMovement::WaitBeforeGameOver(Callback<> next) {
    // The chain goes on when the timer runs next, so next is handed over instead of being called
    // here.
    Fernix::Timekeeping::TimeManager::SetTimedEvent(kGameOverPause, std::move(next));
}

void SkateboardMovement::SetupLinerendererAndPath() {
    if (!lineRenderer) lineRenderer = GetComponent<LineRenderer>();
    // GetPoints returns three points, which makes 3 / 3 = 1 curve.
    curveCount = static_cast<int>(GetPoints().size() / 3);
    path = RampPath::Build(topRelativeTo, bottomCorner, curveCount, SEGMENT_COUNT);
    if (!lineRenderer) return;
    lineRenderer->SetSortingLayerId(layerOrder);
    lineRenderer->SetUseWorldSpace(false);
    lineRenderer->SetPositions(path);
    lineRenderer->SetEnabled(false);
}

std::vector<Vector3> SkateboardMovement::GetPoints() const {
    return {GetTransform().TransformPoint(topRelativeTo), GetTransform().TransformPoint(bottomCorner),
            Vector3()};
}

// False leaves the rolling sound playing; Fail stops it itself.
void SkateboardMovement::SetStarted(bool value) {
    if (value) PlayAudio();
    m_started = value;
}

void SkateboardMovement::PlayAudio() {
    // Without this a restart would leave two loops sounding at once.
    BoardSounds::Stop(playingAudio);
    playingAudio = BoardSounds::Play(skateboardSound, kRollingVolume);
    if (playingAudio) playingAudio.Loop(true);
}

void SkateboardMovement::FixedUpdate() {
    if (!m_started) return;
    Move();
    MoveSkateboard();
    // Outside a turn the second call measures again from the board's new position, so the target
    // can advance twice in one step. If the first call began a turn, changeSides is set by now and
    // this is skipped.
    if (!changeSides) Move();
    Align();
}

void SkateboardMovement::Move() {
    const int count = static_cast<int>(path.size());
    if (count == 0) return;
    // The increment at the end of this method can leave the index one past either end; it is
    // brought back here before it is used.
    listPosition = Mathf::Clamp(listPosition, 0, count - 1);
    targetPos = GetTransform().TransformPoint(path[listPosition]);
    targetPos.z += zPosition;
    if (RampPath::Distance(skateBoard->Position(), targetPos) >= minDistance) return;
    // With a path of 50 points, a forward run turns from index 50 - 21 = 29 on and a backward run
    // from index 20 down. During the turn the index keeps moving, but changeSides stops a second
    // turn from starting.
    const bool nearEnd = forward ? listPosition >= count - kTurnMargin : listPosition <= kTurnMargin - 1;
    if (nearEnd && !changeSides) ChangeSides();
    listPosition += forward ? 1 : -1;
}

float SkateboardMovement::PullFactor() const {
    const float height = skateBoard->Position().y;
    // With speed at -0.3 the bracket shrinks as the board climbs. For a delta of 0.02 s, height 0
    // gives 0.02 * 1.97 * 6 = 0.24, while height 5 gives about 0.09, which the clamp raises to 0.1
    // so that the board keeps moving.
    const float factor = Time::DeltaTime() * ((20.0f + speed * std::pow(2.1f, height)) / 10.0f) * 6.0f;
    return Mathf::Clamp(factor, 0.1f, 10.0f);
}

float SkateboardMovement::GetSpeed() const {
    // The multiplier is applied after the clamp, so a turn can go below the 0.1 floor: 0.1 * 0.2 =
    // 0.02.
    return PullFactor() * speedMultiplier;
}

void SkateboardMovement::MoveSkateboard() {
    // The pull is a share of the remaining distance, 0.24 covering 24% of it; above 1 the board
    // would overshoot the target.
    const float pull = Mathf::Clamp(GetSpeed(), 0.0f, 1.0f);
    const Vector3 current = skateBoard->Position();
    skateBoard->SetPosition(current + (targetPos - current) * pull);
}

// Only the roll about z of the look from one ground point to the other is kept.
void SkateboardMovement::Align() {
    Transform* body = Body();
    if (!body) return;
    RaycastHit left;
    RaycastHit right;
    Physics::Raycast(leftCast->Position(), Vector3::down, left, kProbeLength);
    Physics::Raycast(rightCast->Position(), Vector3::down, right, kProbeLength);
    const Quaternion look = Quaternion::LookRotation(left.point - right.point, body->Up());
    // Leaving out x and y makes the quaternion shorter than unit length, so it is normalised
    // before use.
    body->SetRotation(Quaternion(0.0f, 0.0f, look.z, look.w).Normalized());
}

Transform* SkateboardMovement::Body() const {
    return skateBoard && skateBoard->ChildCount() > 0 ? skateBoard->GetChild(0) : nullptr;
}

void SkateboardMovement::ShowStreakTrail(bool shown) {
    if (streakTrail) streakTrail->SetActive(shown);
}

void SkateboardMovement::Fail() {
    BoardSounds::Play(failClip);
    BoardSounds::Stop(playingAudio);
    FailEvent().Raise();
    // Ends the fixed steps, which would otherwise pull the thrown board back towards the path.
    // Listeners of FailEvent, raised above, still see Started() as true.
    m_started = false;
    if (skateboardController) skateboardController->failForce();
    if (auto* game = GameManager::GetGameplayObject()) game->CallGameOver();
}

void SkateboardMovement::Reset() {
    if (skateboardController) {
        // Cleared before the draw, because the new trick's difficulty follows the jumps made so
        // far.
        skateboardController->onJump = 0;
        skateboardController->GenerateTrick();
    }
    minDistance = kResetMinDistance;
    m_started = false;
    listPosition = kResetListPosition;
    amountOfSuccesses = 0;
    speedMultiplier = 1.0f;
    forward = true;
    changeSides = false;
    if (skateboardController) skateboardController->ResetSkateboard();
}

} // namespace Skatepark
