// The turn near each lip, timed from its start: arrows shown and swipes open at once, the trick
// animation at 0.3 s, slowing down to half speed until 0.9 s, the reversal at 1.0 s, speeding up
// again from 0.2 until 1.8 s, where the trick is judged.

#include "core/timekeeping/TimeManager.h"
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
using Fernix::Timekeeping::TimeManager;

namespace {

// ChangeSides puts this value into minDistance for the length of the turn, and Land puts the
// former one back.
constexpr float kTurnMinDistance = 1.5f;
// The steps run in a chain, so each time counts from the end of the step before it: the lead ends
// at 0.1 s, slowing down at 0.1 + 0.8 = 0.9 s, the hover at 1.0 s and speeding up at 1.8 s. A
// change to one moves all that follow.
constexpr float kTurnLead = 0.1f;
// Counted from the end of the lead and running beside the slowdown, so changing it moves only the
// trick animation.
constexpr float kAnimationDelay = 0.2f;
constexpr float kSlowDownTime = 0.8f;
constexpr float kHoverSpeed = 0.5f;
constexpr float kHoverTime = 0.1f;
constexpr float kReverseSpeed = 0.2f;
constexpr float kSpeedUpTime = 0.8f;
constexpr int kReverseJump = 3;

// A timed event that does nothing once the movement is gone.
template <class Step> void After(float delay, SkateboardMovement* movement, Step step) {
    // The event holds a Ref and tests it when it fires, because the movement can be destroyed
    // during the delay.
    TimeManager::SetTimedEvent(delay, [movement = Ref<SkateboardMovement>(movement), step] {
        if (movement) step(*movement);
    });
}

} // namespace

void SkateboardMovement::ChangeSides() {
    // A second call during a turn would save the turn's own minDistance as the normal one, and
    // Land would then restore the wrong value.
    if (changeSides) return;
    changeSides = true;
    m_savedSpeedMultiplier = speedMultiplier;
    m_savedMinDistance = minDistance;
    minDistance = kTurnMinDistance;
    // The tween's value is thrown away; it serves as a 0.1 s timer whose completion starts the
    // slowdown.
    SideChanger() =
        Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, kTurnLead).SetTarget(this).OnComplete([this] {
            SlowDown();
        });
    ShowArrows();
    if (skateboardController) skateboardController->canDoTrick = true;
    ChangeSidesEvent().Raise();
}

// The log names the trick and when it shows, so that a script can be written to swipe it.
void SkateboardMovement::ShowArrows() {
    if (!skateboardController) return;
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

void SkateboardMovement::SlowDown() {
    After(kAnimationDelay, this, [](SkateboardMovement& movement) { movement.StartTransitionAnimation(); });
    // The tween starts from the speed the board has, whatever that is, and runs down to 0.5.
    Tweens::To([this] { return speedMultiplier; }, [this](float value) { speedMultiplier = value; },
               kHoverSpeed, kSlowDownTime)
        .SetTarget(this)
        .OnComplete([this] { Hover(); });
}

void SkateboardMovement::Hover() {
    speedMultiplier = kHoverSpeed;
    After(kHoverTime, this, [](SkateboardMovement& movement) { movement.Reverse(); });
}

void SkateboardMovement::Reverse() {
    // The direction flips first, so the jump has the new direction's sign: a board going forward
    // at listPosition 40 turns and lands on 37, while one going back at 4 lands on 7.
    forward = !forward;
    listPosition += forward ? kReverseJump : -kReverseJump;
    // The start value is fixed, so the speed drops from the hover's 0.5 to 0.2 in one step and
    // climbs from there to the saved multiplier.
    Tweens::To([] { return kReverseSpeed; }, [this](float value) { speedMultiplier = value; },
               m_savedSpeedMultiplier, kSpeedUpTime)
        .SetTarget(this)
        .OnComplete([this] { Land(); });
}

void SkateboardMovement::Land() {
    // The flag and the saved values go back before the trick is judged, so whatever the judging
    // sets off meets the normal state, and a new turn can start.
    changeSides = false;
    speedMultiplier = m_savedSpeedMultiplier;
    minDistance = m_savedMinDistance;
    EndTransitionAnimation();
}

void SkateboardMovement::StartTransitionAnimation() {
    BoardSounds::Stop(playingAudio);
    ShowStreakTrail(false);
    if (CameraController* camera = CameraController::Instance()) camera->StartFollowingBoard();
    // Sound, streak trail and camera are handled above this check, so they change even when no
    // controller is set.
    if (!skateboardController) return;
    skateboardController->canDoTrick = true;
    skateboardController->DoTrick();
}

void SkateboardMovement::EndTransitionAnimation() {
    PlayAudio();
    // The streak is read before CheckCorrect runs, so it is the count from before this judgement.
    if (amountOfSuccesses >= kStreakLength) {
        ShowStreakTrail(true);
        StreakEvent.Raise();
    }
    if (skateboardController) skateboardController->CheckCorrect();
    if (CameraController* camera = CameraController::Instance()) camera->EndFollowingBoard();
    if (!skateboardController) return;
    // The next trick may be generated only after CheckCorrect, since it replaces the sequence that
    // was shown. Swipes then stay closed until the next ChangeSides.
    skateboardController->GenerateTrick();
    skateboardController->canDoTrick = false;
}

} // namespace Skatepark
