// A jump: the turn near each lip, one timeline from the moment the board comes near the lip to the
// landing, where the controller judges the trick and the movement applies the verdict.

#include "gameplay/modules/GameplayScoreModule.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/tween/Tweens.h"
#include "skatepark/board/BoardSounds.h"
#include "skatepark/board/SkateboardController.h"
#include "skatepark/board/SkateboardMovement.h"
#include "skatepark/park/CameraController.h"
#include "skatepark/ui/Skateboard_UI.h"

#include <fmt/format.h>

#include <string>

namespace Skatepark {

using namespace Fernix::Platform;

namespace {

// While it turns the board moves on from further off, so it climbs on as it slows.
constexpr float kTurnMinDistance = 1.5f;
constexpr float kSlowDownAt = 0.1f;
constexpr float kAnimationAt = 0.3f;
constexpr float kHoverAt = 0.9f;
constexpr float kReverseAt = 1.0f;
constexpr float kHoverSpeed = 0.5f;
// The way back starts slower than the hover.
constexpr float kReverseSpeed = 0.2f;
constexpr float kSpeedUpTime = 0.8f;
constexpr int kReverseJump = 3;
constexpr int kPoints = 10;
constexpr int kStreakPoints = 15;
constexpr float kStreakVolume = 0.2f;
// Every landing brings the board ahead a little sooner, up to a point.
constexpr float kMinDistanceStep = 0.02f;
constexpr float kMinDistanceGrowthLimit = 1.0f;

// A tween of the board's speed multiplier from what `start` reads once the turn reaches it.
template <class Start> Tween SpeedTween(float& speedMultiplier, Start start, float end, float duration) {
    return Tweens::To(
        start, [&speedMultiplier](float value) { speedMultiplier = value; }, end, duration);
}

} // namespace

// Near the lip the trick's arrows show and swipes count at once; on the turn's own clock the board
// slows down to half speed from 0.1 s, the trick animation plays at 0.3 s, the board hovers from
// 0.9 s, turns back at 1.0 s from slower than the hover up to its old speed, and lands at 1.8 s,
// where the trick is judged.
void SkateboardMovement::ChangeSides() {
    if (changeSides) return;
    changeSides = true;
    m_savedSpeedMultiplier = speedMultiplier;
    m_savedMinDistance = minDistance;
    minDistance = kTurnMinDistance;
    const Tween slowDown = SpeedTween(
        speedMultiplier, [this] { return speedMultiplier; }, kHoverSpeed, kHoverAt - kSlowDownAt);
    const Tween speedUp = SpeedTween(
        speedMultiplier, [] { return kReverseSpeed; }, m_savedSpeedMultiplier, kSpeedUpTime);
    Sequence turn = Tweens::NewSequence();
    turn.Insert(kSlowDownAt, slowDown)                                        // 0.1 to 0.9 s
        .InsertCallback(kAnimationAt, [this] { StartTransitionAnimation(); }) // 0.3 s
        .InsertCallback(kHoverAt, [this] { speedMultiplier = kHoverSpeed; })  // 0.9 to 1.0 s
        .InsertCallback(kReverseAt, [this] { Reverse(); })                    // 1.0 s
        .Insert(kReverseAt, speedUp)                                          // 1.0 to 1.8 s
        .AppendCallback([this] { EndTransitionAnimation(); });                // 1.8 s
    SideChanger() = turn.SetTarget(this);
    ShowArrows();
    skateboardController->canDoTrick = true;
    ChangeSidesEvent().Raise();
}

// The log names the trick and when it shows, so that a script can be written to swipe it.
void SkateboardMovement::ShowArrows() {
    const SkateboardController::Sequence& trick = skateboardController->generatedSequence;
    std::string swipes;
    for (const SkateboardController::SwipeDirection swipe : trick.swipes)
        swipes += std::string(swipes.empty() ? "" : " ") + SwipeDirectionName(swipe);
    Log::Info("Trick shown at " + fmt::format("{:.2f}", Time::UnscaledTime()) + " s: " + trick.trickName +
              " (" + swipes + ")");
    Skateboard_UI* arrows = skateboardController->skateboardUi.Get();
    if (!arrows) return;
    arrows->Activate(skateboardController->generatedSequence.swipes);
    arrows->Hide(false, nullptr, true);
}

void SkateboardMovement::StartTransitionAnimation() {
    BoardSounds::Stop(playingAudio);
    ShowStreakTrail(false);
    if (CameraController* camera = CameraController::Instance()) camera->StartFollowingBoard();
    skateboardController->canDoTrick = true;
    skateboardController->DoTrick();
}

void SkateboardMovement::Reverse() {
    forward = !forward;
    listPosition += forward ? kReverseJump : -kReverseJump;
}

void SkateboardMovement::EndTransitionAnimation() {
    changeSides = false;
    speedMultiplier = m_savedSpeedMultiplier;
    minDistance = m_savedMinDistance;
    PlayAudio();
    if (amountOfSuccesses >= kStreakLength) {
        ShowStreakTrail(true);
        StreakEvent.Raise();
    }
    const bool landed = skateboardController->CheckCorrect();
    ApplyVerdict(landed);
    // On purpose a landing draws the next trick twice and keeps the second draw: that is the
    // game's rule, and the tricks a seeded game deals (and its scripts swipe) follow from it.
    if (landed) skateboardController->GenerateTrick();
    if (CameraController* camera = CameraController::Instance()) camera->EndFollowingBoard();
    skateboardController->GenerateTrick();
    skateboardController->canDoTrick = false;
}

void SkateboardMovement::ApplyVerdict(bool landed) {
    if (landed)
        OnSuccess();
    else
        OnFail();
}

void SkateboardMovement::OnSuccess() {
    const int successes = ++amountOfSuccesses;
    const int points = successes < kStreakLength ? kPoints : kStreakPoints;
    if (successes == kStreakLength) {
        BoardSounds::Play(gainStreak, kStreakVolume);
        ShowStreakTrail(true);
    }
    Fernix::Core::GameplayModules::GameplayScoreModule::AddScore(points);
    BoardSounds::Play(gainScoreClip);
    if (minDistance <= kMinDistanceGrowthLimit) minDistance += kMinDistanceStep;
    Log::Info("Trick landed: +" + std::to_string(points) + ", streak " + std::to_string(successes) +
              ", score " + std::to_string(Fernix::Core::GameplayModules::GameplayScoreModule::Score()));
    TrickJudgedEvent().Raise({CurrentTrickName(), true, points, successes, false});
}

// The trick being judged: the next one is drawn only after the verdict.
std::string SkateboardMovement::CurrentTrickName() const {
    return skateboardController ? skateboardController->generatedSequence.trickName : std::string();
}

void SkateboardMovement::OnFail() {
    Haptics::Play(HapticPattern::Nope);
    if (amountOfSuccesses < kStreakLength) {
        Log::Info("Trick failed: game over");
        TrickJudgedEvent().Raise({CurrentTrickName(), false, 0, 0, false});
        Fail();
        return;
    }
    Log::Info("Trick failed: streak of " + std::to_string(amountOfSuccesses) + " lost");
    ShowStreakTrail(false);
    amountOfSuccesses = 0;
    TrickJudgedEvent().Raise({CurrentTrickName(), false, 0, 0, true});
    BoardSounds::Play(failStreak, kStreakVolume);
}

} // namespace Skatepark
