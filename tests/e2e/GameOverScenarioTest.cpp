// The game-over dialog end to end, tapped through like a player: the sequence after a fall (title,
// revive countdown, coins) left by no-thanks or by the countdown running out, the coins paid once
// when the game ends, the next game, and a restart that finds the coins and the high score.

#include "support/GameOverScenarioTest.h"

#include "platform/loop/Time.h"
#include "platform/ui/Image.h"
#include "skatepark/park/CameraController.h"
#include "ui/modal/options/UIModalAdOption.h"

#include <string>
#include <vector>

using namespace Skatepark;
using namespace Fernix::Platform;
using Fernix::Core::GameplayObject;
using Fernix::Core::GameplayModules::GameplayScoreModule;
using Fernix::UI::UIModalAdOption;
using Skatepark::Testing::GameOverScenarioTest;
using Skatepark::Testing::Stop;
using GameState = GameplayObject::GameState;

namespace {

// The camera's orthographic size, which is larger the further the camera is zoomed out.
float Zoom() {
    return CameraController::Instance()->camera->OrthographicSize();
}

// How the revive countdown is left.
enum class LeaveRevive { NoThanks, CountdownRunsOut };

// Used both for the names of the test instances and for printing the parameter in failures.
std::string NameOf(LeaveRevive leave) {
    return leave == LeaveRevive::NoThanks ? "NoThanks" : "CountdownRunsOut";
}
void PrintTo(LeaveRevive leave, std::ostream* out) {
    *out << NameOf(leave);
}

class GameOverLoopScenarioTest : public GameOverScenarioTest,
                                 public ::testing::WithParamInterface<LeaveRevive> {
protected:
    // Watches the countdown from its start until it runs out: the digits it shows in turn, and the
    // digit on show when the timer takes the warning colour, which it keeps to the end.
    void WatchTheCountdownRunOut() {
        const Image* timer = Part<Image>("GameOverTimer", "image");
        ASSERT_NE(timer, nullptr);
        const Color warning = Fernix::UI::UIManager::Defaults()->noColor;
        std::vector<std::string> digits;
        std::string warnedAt;
        // Ends when the sequence leaves the countdown, or at an eleventh reading, so a countdown
        // that shows too many digits fails the comparison below instead of running on.
        while (Dialog().sequenceIndex == 1 && digits.size() <= 10) {
            const std::string digit = TextOf("GameOverTimer", "text");
            // A digit stays on screen for many frames and is noted only when it changes, so the
            // list holds each reading once, in order.
            if (digits.empty() || digits.back() != digit) digits.push_back(digit);
            // Keeps the first digit seen in the warning colour; from then on every frame must
            // still have that colour.
            if (warnedAt.empty() && timer->GetColor() == warning) warnedAt = digit;
            if (!warnedAt.empty()) {
                EXPECT_EQ(timer->GetColor(), warning) << "at " << digit;
            }
            run.Frames(1);
        }
        EXPECT_EQ(digits, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
        // The digits run from 10 to 1 with no 0, as seconds rounded up would, so 5.9 seconds left
        // still reads 6 when the colour changes.
        EXPECT_EQ(warnedAt, "6") << "the warning colour comes as the countdown drops below 6";
        WaitForElementAfter(1);
    }
};

} // namespace

TEST_P(GameOverLoopScenarioTest,
       AFallOpensTheDialogWhoseSequenceEndsTheGamePaysTheScoreOnceAndLetsTheNextTapPlay) {
    // Taken before the game starts, because the end of the test expects the camera back at exactly
    // this size.
    const float zoomedOut = Zoom();
    TapToPlay();
    run.Frames(2);
    EXPECT_FALSE(Network().VisibleBanner().empty()) << "the banner shows while playing";
    LandTricks(3);
    ASSERT_EQ(GameplayScoreModule::Score(), 30);
    MissTrick();
    // Read straight after the missed trick, so the difference below is the delay of the dialog.
    // The wait allows 4 seconds, more than the 3 expected, so a late dialog is reported with its
    // real delay.
    const double fellAt = Time::UnscaledTime();
    ASSERT_TRUE(run.RunUntil([] { return GameOverDialog() != nullptr; }, 4.0));
    EXPECT_NEAR(Time::UnscaledTime() - fellAt, 3.0, 0.1) << "the dialog opens 3 s after the fall";
    EXPECT_TRUE(Network().VisibleBanner().empty());
    // The high score is already stored when the dialog opens, before any coins are paid.
    EXPECT_EQ(GameplayScoreModule::GetHighScore(), 30);
    WaitForGameOverDialog();

    EXPECT_EQ(TextOf("GameOverTitle", "title"), Localized("gameover_title_failed"));
    // The dialog pads the score to three digits, so 30 reads 030.
    EXPECT_EQ(TextOf("GameOverScore", "score"), "030");
    OnToTheRevive();
    // Kept in a Ref because it is looked at again once the sequence has moved on: a null Ref or an
    // option without an instance both count as withdrawn.
    const Ref<UIModalAdOption> revive(Offered<UIModalAdOption>());
    ASSERT_NE(revive, nullptr);
    EXPECT_TRUE(revive->isRewardedAd);
    EXPECT_EQ(revive->description, Localized("revive_button"));
    if (GetParam() == LeaveRevive::NoThanks)
        TapNoThanks();
    else
        WatchTheCountdownRunOut();

    // Both ways of leaving the revive must arrive here, and the rest of the test is the same for
    // both.
    ASSERT_TRUE(Shown("GameOverProgress"));
    EXPECT_TRUE(!revive || !revive->instance) << "the revive is no longer on offer";
    TapNoThanks();
    ASSERT_TRUE(Shown("GameOverCoins"));
    WaitForTheCoinsCounted();
    EXPECT_TRUE(stops.empty()) << "nothing is paid before the game ends";
    TapNoThanks();
    EXPECT_EQ(GameOverDialog(), nullptr);
    EXPECT_EQ(run.Game().GetGameState(), GameState::Stopped);
    // One stop with multiplier 1 and score 30: without the bonus each point pays one coin.
    EXPECT_EQ(stops, (std::vector<Stop>{{1, 30}}));
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(GameplayScoreModule::Score(), 0);
    EXPECT_TRUE(run.RunUntil([&] { return Zoom() == zoomedOut; }, 2.0)) << "the camera zooms out";

    run.Play("tap 50% 50%");
    ASSERT_TRUE(run.RunUntil([this] { return run.Game().GetGameState() == GameState::Playing; }, 1.0))
        << "the next tap starts no game";
    LandTricks(1);
    EXPECT_EQ(GameplayScoreModule::Score(), 10);
    // Ten points of the new game are on the score but not yet in the coins, so the balance is
    // still that of the first game.
    EXPECT_EQ(Coins(), 30) << "the first game is paid once";
    EXPECT_EQ(GameplayScoreModule::GetHighScore(), 30);
}

INSTANTIATE_TEST_SUITE_P(, GameOverLoopScenarioTest,
                         ::testing::Values(LeaveRevive::NoThanks, LeaveRevive::CountdownRunsOut),
                         [](const auto& info) { return NameOf(info.param); });

// Taps again as soon as the next element appears, without letting the dialog settle, to show that
// a hasty tap neither skips an element nor gets lost.
TEST_F(GameOverScenarioTest, APlayerWhoTapsNoThanksAsSoonAsTheNextContentShowsSeesEveryElement) {
    DialogAsset().adProbability = 99;
    PlayToGameOver(2);
    std::vector<std::string> seen{"GameOverTitle"};
    for (const std::string next : {"GameOverTimer", "GameOverProgress", "GameOverCoins"}) {
        Tap(*Dialog().noThanksButton);
        // An element that does not show within 3 seconds is left out of `seen`, so the comparison
        // below names the one that was missed.
        if (run.RunUntil([&] { return Shown(next) != nullptr; }, 3.0)) seen.push_back(next);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"GameOverTitle", "GameOverTimer", "GameOverProgress",
                                              "GameOverCoins"}));
    // Waits for the coins, the element after index 2, to be in place before the bonus is looked
    // for.
    WaitForElementAfter(2);
    EXPECT_NE(Offered<UIModalAdOption>(), nullptr) << "the coin bonus is on offer";
    TapNoThanks();
    EXPECT_EQ(stops, (std::vector<Stop>{{1, 20}}));
}

TEST_F(GameOverScenarioTest, ARestartOverTheSameDataKeepsTheCoinsAndTheHighScoreOfTheEndedGame) {
    DialogAsset().adProbability = 99;
    PlayToGameOver(3);
    // Four taps leave the title, the revive, the progress bar and the coins; the last one ends the
    // game and pays 30 coins for three tricks.
    TapNoThanks();
    TapNoThanks();
    TapNoThanks();
    TapNoThanks();
    ASSERT_EQ(run.Game().GetGameState(), GameState::Stopped);
    ASSERT_EQ(Coins(), 30);
    // The first game has to quit before the second one starts over the same data folder.
    run.host->Quit();

    Skatepark::Testing::SkateparkRun restarted(data.Path());
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(GameplayScoreModule::GetHighScore(), 30);
    // The score belongs to a run and starts again at 0; only the coins and the high score come
    // back from the data.
    EXPECT_EQ(GameplayScoreModule::Score(), 0);
    EXPECT_EQ(restarted.Game().GetGameState(), GameState::Stopped);
    // Leaves time for a payment made after start-up to show, which the check right after the start
    // would miss.
    restarted.Seconds(2.0);
    EXPECT_EQ(Coins(), 30) << "an ended game is paid once, not again at the next start";
}
