// The end of a jump on the shipped game: the controller's verdict, the points and the streak it
// brings, and what a failure costs inside and outside a streak.

#include "support/SkateparkRun.h"

#include "gameplay/modules/GameplayScoreModule.h"
#include "platform/audio/AudioProbe.h"
#include "platform/haptics/Haptics.h"

#include <gtest/gtest.h>

using namespace Skatepark;
using Fernix::Core::GameplayObject;
using Fernix::Core::GameplayModules::GameplayScoreModule;
using Fernix::Platform::AudioProbe;
using SwipeDirection = SkateboardController::SwipeDirection;

namespace {

constexpr auto U = SwipeDirection::up;
constexpr auto D = SwipeDirection::down;
constexpr auto L = SwipeDirection::left;

// Tests the outcome of jumps without swiping or waiting for a turn: the sequences are written
// straight into the controller and its verdict is handed to the movement.
class VerdictTest : public ::testing::Test {
protected:
    // The run is a member, so the game is ready before this body starts it, even though the member
    // is declared last.
    VerdictTest() { run.Game().CallStartGame(); }

    // Ends a jump of the trick `shown` after the swipes `made`.
    void Jump(std::vector<SwipeDirection> shown, std::vector<SwipeDirection> made) {
        // Both sequences are replaced on every call, so a jump does not depend on what the game
        // generated or on the jump before. Checking and applying happen at once, with no frame in
        // between.
        run.Controller().generatedSequence = {"Test Trick", std::move(shown)};
        run.Controller().currentSequence = std::move(made);
        run.Movement().ApplyVerdict(run.Controller().CheckCorrect());
    }
    // All these jumps fall in the same frame, so points and streak can be checked straight away,
    // but sounds need EndFrame first.
    void Successes(int count) {
        for (int i = 0; i < count; ++i)
            Jump({U}, {U});
    }
    // A verdict's sounds are heard when the frame it came in ends.
    void EndFrame() { run.Frames(1); }

    Testing::SkateparkRun run;
};

// The name becomes the last part of the test's name, so it must be unique and free of spaces.
struct VerdictCase {
    const char* name;
    std::vector<SwipeDirection> shown, made;
    bool landed;
};

// Deriving from VerdictTest gives each case a freshly started game of its own.
class VerdictCases : public VerdictTest, public ::testing::WithParamInterface<VerdictCase> {};

} // namespace

// Only as many swipes as were shown are compared: {U, L} still lands when two more follow, while
// two right swipes out of three fail.
INSTANTIATE_TEST_SUITE_P(Jumps, VerdictCases,
                         ::testing::Values(VerdictCase{"Exact", {U, L, D}, {U, L, D}, true},
                                           VerdictCase{"ExtraSwipesDoNotCount", {U, L}, {U, L, D, D}, true},
                                           VerdictCase{"TooFew", {U, L, D}, {U, L}, false},
                                           VerdictCase{"None", {U}, {}, false},
                                           VerdictCase{"OneWrong", {U, L, D}, {U, D, D}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The swipes made are emptied by either verdict, while the jump count and the score move only on a
// landing.
TEST_P(VerdictCases, LandsOrEndsTheGame) {
    Jump(GetParam().shown, GetParam().made);
    EXPECT_TRUE(run.Controller().currentSequence.empty());
    EXPECT_EQ(run.Controller().onJump, GetParam().landed ? 1 : 0);
    EXPECT_EQ(GameplayScoreModule::Score(), GetParam().landed ? 10 : 0);
    EXPECT_EQ(run.Movement().Started(), GetParam().landed);
    EXPECT_EQ(run.Game().GetGameState(),
              GetParam().landed ? GameplayObject::GameState::Playing : GameplayObject::GameState::GameOver);
}

TEST_F(VerdictTest, TheTenthSuccessInARowStartsTheStreakAndScoresFifteen) {
    Successes(9);
    EXPECT_EQ(GameplayScoreModule::Score(), 90);
    EXPECT_FALSE(run.Movement().streakTrail->ActiveSelf());
    // Without this the zero below would prove nothing, as a sound started in this frame would not
    // have been heard yet.
    EndFrame();
    EXPECT_EQ(AudioProbe::TimesHeard("StreakGained"), 0);
    // The success that completes the ten is already paid at the streak's rate: 90 + 15 = 105, and
    // the next one gives 120.
    Successes(1);
    EXPECT_EQ(GameplayScoreModule::Score(), 105);
    EXPECT_TRUE(run.Movement().streakTrail->ActiveSelf());
    EndFrame();
    ASSERT_EQ(AudioProbe::TimesHeard("StreakGained"), 1);
    EXPECT_EQ(AudioProbe::LastHeard("StreakGained")->volume, 0.2f);
    EXPECT_EQ(AudioProbe::LastHeard("StreakGained")->group, "SFX");
    Successes(1);
    EXPECT_EQ(GameplayScoreModule::Score(), 120);
}

TEST_F(VerdictTest, AFailureInsideAStreakOnlyLosesTheStreak) {
    Successes(12);
    auto* haptics = Fernix::Platform::Haptics::Headless();
    ASSERT_NE(haptics, nullptr);
    // Drops whatever the twelve landings played, so the comparison below sees the failure's
    // pattern alone.
    haptics->ClearPlayed();
    Jump({U}, {D});
    EXPECT_EQ(run.Movement().amountOfSuccesses, 0);
    EXPECT_TRUE(run.Movement().Started());
    EXPECT_FALSE(run.Movement().streakTrail->ActiveSelf());
    EXPECT_EQ(run.Game().GetGameState(), GameplayObject::GameState::Playing);
    EXPECT_EQ(haptics->Played(), std::vector{Fernix::Platform::HapticPattern::Nope});
    EndFrame();
    ASSERT_EQ(AudioProbe::TimesHeard("StreakLost"), 1);
    EXPECT_EQ(AudioProbe::LastHeard("StreakLost")->volume, 0.2f);
    Successes(1);
    // Nine landings at 10, three at 15 and one more at 10 after the loss give 145; the failure
    // itself takes no points away.
    EXPECT_EQ(GameplayScoreModule::Score(), 9 * 10 + 3 * 15 + 10) << "back to 10 points";
}

// Nine is the last count before a streak, so the same miss that costs only the streak at twelve
// ends the game here.
TEST_F(VerdictTest, AFailureAtNineSuccessesEndsTheGame) {
    Successes(9);
    Jump({U}, {D});
    EXPECT_FALSE(run.Movement().Started());
    EXPECT_EQ(run.Game().GetGameState(), GameplayObject::GameState::GameOver);
    EndFrame();
    EXPECT_EQ(AudioProbe::TimesHeard("Crash"), 1);
}

// Each success adds 0.02: 0.42 after the first and 0.42 + 30 * 0.02 = 1.02 after the thirty-first.
// The tolerance is wider there because the rounding of many float additions builds up.
TEST_F(VerdictTest, EverySuccessBringsTheBoardAheadSoonerUntilTheThirtyFirst) {
    Successes(1);
    EXPECT_NEAR(run.Movement().minDistance, 0.42f, 1e-6f);
    Successes(29);
    const float afterThirty = run.Movement().minDistance;
    Successes(1);
    const float afterThirtyOne = run.Movement().minDistance;
    EXPECT_LT(afterThirty, afterThirtyOne);
    EXPECT_NEAR(afterThirtyOne, 1.02f, 1e-4f);
    // Brings the count to 40. The value must be exactly the same as after 31, since nothing is
    // added any more.
    Successes(9);
    EXPECT_EQ(run.Movement().minDistance, afterThirtyOne);
}
