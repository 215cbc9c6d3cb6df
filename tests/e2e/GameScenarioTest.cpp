// One game end to end, played by scripts: the ride to the first turn, tricks landed by swiping
// their arrows, the streak, a failure inside and outside a streak, the thrown board, the game over
// 3 s later, and the revive.

#include "support/ScenarioTest.h"

#include "gameplay/modules/GameplayScoreModule.h"
#include "platform/audio/AudioProbe.h"
#include "platform/loop/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Transform.h"
#include "skatepark/board/RampPath.h"
#include "skatepark/park/CameraController.h"
#include "skatepark/ui/Skateboard_UI.h"

using namespace Skatepark;
using namespace Fernix::Platform;
using Fernix::Core::GameplayObject;
using Fernix::Core::GameplayModules::GameplayScoreModule;

namespace {

// Drives the game only through scripted input and checks the result on the game's own objects. The
// fixture taps in SetUp, so its tests begin in a running game, while the tap itself has a second
// fixture that starts nothing. Tests then wait for a jump, play the swipes of the trick on show
// and wait for the landing, or let LandTricks and MissTrick do so. The swipes must come after the
// wait for the jump, because the trick to answer is read from the arrows shown then.
class GameScenarioTest : public Skatepark::Testing::ScenarioTest {
protected:
    void SetUp() override { TapToPlay(); }

    SkateboardMovement& Movement() { return run.Movement(); }
    // A fall is visible on the board's first child: that object gets the Rigidbody and leaves the
    // path, so the throw is checked here and not on the board itself.
    Transform& Body() { return *run.Board().GetChild(0); }
};

// Leaves the tap to the test, which has to subscribe to OnPlay and read the wide zoom of 24 before
// the game starts.
class TapToPlayScenarioTest : public Skatepark::Testing::ScenarioTest {};

} // namespace

TEST_F(TapToPlayScenarioTest, ATapStartsTheGameZoomsInAndShowsTheRollingBoardAfterHalfASecond) {
    int plays = 0;
    GameplayObject::OnPlay().Add([&] { ++plays; });
    auto& board = *run.Board().GetGameObject();
    const auto zoom = [] { return CameraController::Instance()->camera->OrthographicSize(); };
    EXPECT_EQ(zoom(), 24.0f);
    run.Play(kTapToPlay);
    ASSERT_TRUE(run.RunUntil([&] { return plays > 0; }, 6.0));
    const double startedAt = Time::UnscaledTime();
    EXPECT_EQ(run.Game().GetGameState(), GameplayObject::GameState::Playing);
    EXPECT_TRUE(run.Movement().Started());
    EXPECT_FALSE(board.ActiveSelf());
    // The result needs no check of its own: if the board stayed hidden, the wait would end after a
    // full second and the 0.5 s comparison below would fail.
    run.RunUntil([&] { return board.ActiveSelf(); }, 1.0);
    EXPECT_NEAR(Time::UnscaledTime() - startedAt, 0.5, 0.02) << "hidden for half a second";
    EXPECT_EQ(zoom(), 12.0f);
    run.Play("tap 50% 50%");
    run.Frames(5);
    EXPECT_EQ(plays, 1) << "a tap while playing starts nothing";
}

TEST_F(GameScenarioTest, TheFirstTurnStartsWhenTheBoardNearsPointNinetyEight) {
    int turnIndex = -1;
    float distance = -1.0f;
    // Index and distance are taken inside the event, since the board rides on before WaitForJump
    // returns. An event that never fires leaves turnIndex at -1 and fails the comparison with 98.
    SkateboardMovement::ChangeSidesEvent().Add([&] {
        turnIndex = Movement().listPosition;
        // Path points are local to the movement's transform, so the point is brought into world
        // space before it is measured against the board's world position.
        const Vector3 point = Movement().GetTransform().TransformPoint(Movement().path[98]);
        distance = RampPath::Distance(run.Board().Position(), point);
    });
    WaitForJump();
    EXPECT_EQ(turnIndex, 98);
    EXPECT_LT(distance, SkateboardMovement::kResetMinDistance);
    EXPECT_TRUE(Movement().forward);
}

TEST_F(GameScenarioTest, EveryLandedTrickScoresTenAndTheNextTrickIsDrawn) {
    LandTricks(3);
    EXPECT_EQ(GameplayScoreModule::Score(), 30);
    EXPECT_EQ(run.Controller().onJump, 3);
    EXPECT_EQ(Movement().amountOfSuccesses, 3);
    EXPECT_EQ(run.Game().GetGameState(), GameplayObject::GameState::Playing);
    EXPECT_TRUE(run.log.Contains("Trick landed: +10, streak 3, score 30"));
}

TEST_F(GameScenarioTest, ArrowKeysAndExtraSwipesStillLandTheTrick) {
    WaitForJump();
    std::string script;
    for (const SwipeDirection swipe : ShownTrick()) {
        // The script is built from the trick on show, one key for each arrow, with 0.05 s between
        // presses to keep them apart.
        const char* key = swipe == SwipeDirection::up     ? "UpArrow"
                          : swipe == SwipeDirection::down ? "DownArrow"
                          : swipe == SwipeDirection::left ? "LeftArrow"
                                                          : "RightArrow";
        script += std::string("key press ") + key + "\nwait 0.05\n";
    }
    // The two extra swipes follow the last arrow, when the sequence is already complete. They must
    // neither fail the trick nor score again, so the score stays at 10.
    run.Play(script + "swipe down\nswipe down\n");
    WaitForLanding();
    EXPECT_EQ(GameplayScoreModule::Score(), 10);
}

TEST_F(GameScenarioTest, TheTenthLandingInARowScoresFifteenWithTheStreakSoundAndTrail) {
    // Nine landings at 10 points give 90 with the trail still off; the tenth adds 15, which makes
    // 105.
    LandTricks(9);
    EXPECT_EQ(GameplayScoreModule::Score(), 90);
    EXPECT_FALSE(Movement().streakTrail->ActiveSelf());
    LandTricks(1);
    EXPECT_EQ(GameplayScoreModule::Score(), 105);
    EXPECT_EQ(AudioProbe::TimesHeard("StreakGained"), 1);
    EXPECT_TRUE(Movement().streakTrail->ActiveSelf());
    run.Seconds(0.5);
    EXPECT_GT(Movement().streakTrail->GetComponent<TrailRenderer>()->PositionCount(), 2)
        << "the trail follows the board";
}

TEST_F(GameScenarioTest, AMissInsideAStreakOnlyLosesTheStreak) {
    // Eleven landings go past the tenth, where the streak begins, so the miss below has a streak
    // to lose and the game goes on.
    LandTricks(11);
    const int score = GameplayScoreModule::Score();
    MissTrick();
    EXPECT_EQ(Movement().amountOfSuccesses, 0);
    EXPECT_EQ(GameplayScoreModule::Score(), score);
    EXPECT_EQ(AudioProbe::TimesHeard("StreakLost"), 1);
    EXPECT_EQ(run.Game().GetGameState(), GameplayObject::GameState::Playing);
    LandTricks(1);
    // Ten points and not fifteen: after the miss the count starts again from zero and so does the
    // score per trick.
    EXPECT_EQ(GameplayScoreModule::Score(), score + 10);
}

TEST_F(GameScenarioTest, AMissOutsideAStreakThrowsTheBoardAndTheGameIsOverThreeSecondsLater) {
    int gameOvers = 0;
    GameplayObject::OnGameOver().Add([&] { ++gameOvers; });
    LandTricks(2);
    MissTrick();
    // The state changes with the fall, but OnGameOver follows about 3 s later. The checks at 2.8 s
    // and 3.2 s enclose that moment: no event at the first, one at the second.
    EXPECT_EQ(run.Game().GetGameState(), GameplayObject::GameState::GameOver);
    EXPECT_FALSE(Movement().Started());
    EXPECT_NE(Body().GetGameObject()->GetComponent<Rigidbody>(), nullptr) << "the board is thrown";
    const Vector3 thrownAt = Body().Position();
    run.Seconds(2.8);
    EXPECT_EQ(gameOvers, 0);
    EXPECT_GT(Vector3::Distance(Body().Position(), thrownAt), 1.0f) << "the board leaves the path";
    run.Seconds(0.4);
    EXPECT_EQ(gameOvers, 1);
    // Two landings at 10 points each make 20, and the coins gained equal the score.
    EXPECT_EQ(GameplayScoreModule::GetHighScore(), 20);
    EXPECT_EQ(run.Game().CalculateGainedCoins(), 20);
}

TEST_F(GameScenarioTest, ARevivePlaysOnFromWhereTheBoardFellWithItsStreakAndPace) {
    LandTricks(12);
    // Inside a streak a miss costs only the streak; a second miss ends the game.
    MissTrick();
    MissTrick();
    ASSERT_EQ(run.Game().GetGameState(), GameplayObject::GameState::GameOver);
    // Runs past the 3 s between the fall and OnGameOver, so the revive comes after the game over
    // has been announced.
    run.Seconds(3.5);
    // Noted before the revive, because a fresh start in place of a revive would show up as a
    // changed path index, pace or score.
    const int listPosition = Movement().listPosition;
    const float minDistance = Movement().minDistance;
    const int score = GameplayScoreModule::Score();

    run.Game().CallRetry(GameplayObject::GameState::GameOver, 0.0f);
    EXPECT_EQ(Movement().listPosition, listPosition);
    EXPECT_EQ(Movement().minDistance, minDistance);
    // Destroying the Rigidbody takes effect only when the frame ends, so one frame has to pass
    // before it can be found missing.
    run.Frames(1);
    EXPECT_EQ(Body().GetGameObject()->GetComponent<Rigidbody>(), nullptr) << "gone at the end of the frame";
    LandTricks(1);
    EXPECT_EQ(GameplayScoreModule::Score(), score + 10);
    EXPECT_EQ(run.Game().GetGameState(), GameplayObject::GameState::Playing);
}

TEST_F(GameScenarioTest, TheArrowsOfTheDrawnTrickShowForTheJumpAndGoAfterIt) {
    WaitForJump();
    const Skateboard_UI& arrows = *run.Controller().skateboardUi;
    ASSERT_TRUE(arrows.instance);
    EXPECT_TRUE(arrows.instance->ActiveInHierarchy());
    EXPECT_EQ(arrows.swipeDirections, run.Controller().generatedSequence.swipes);
    ASSERT_EQ(arrows.swipeDisplays.size(), arrows.swipeDirections.size());
    // Each arrow is the first child of its panel, turned around z to the angle for its swipe. The
    // small tolerance absorbs rounding in the Euler angles.
    for (std::size_t i = 0; i < arrows.swipeDisplays.size(); ++i)
        EXPECT_NEAR(arrows.swipeDisplays[i].panel->GetChild(0)->LocalEulerAngles().z,
                    Skateboard_UI::GetRotation(arrows.swipeDirections[i]), 1e-3f);
    run.Play(SwipeScript(ShownTrick()));
    WaitForLanding();
    EXPECT_EQ(arrows.swipeIndex, static_cast<int>(arrows.swipeDirections.size()))
        << "each swipe marked its arrow";
    // Gives the fade time to finish. Only the instance goes away; the Skateboard_UI that held it
    // stays, so the reference taken above is still good.
    run.Seconds(0.5);
    EXPECT_FALSE(arrows.instance) << "faded out and destroyed";
}
