// Quitting never costs a player the run: the pause after a fall and the game-over dialog are both
// settled before the final save, and a restart finds the coins and the high score.

#include "support/GameOverScenarioTest.h"

using namespace Skatepark::Testing;
using Fernix::Core::GameplayModules::GameplayScoreModule;
using GameState = Fernix::Core::GameplayObject::GameState;

namespace {

struct QuitMoment {
    const char* name;
    double secondsAfterTheFall; // negative: once the dialog shows the revive countdown
};

void PrintTo(const QuitMoment& moment, std::ostream* out) {
    *out << moment.name;
}

class QuitScenarioTest : public GameOverScenarioTest, public ::testing::WithParamInterface<QuitMoment> {};

} // namespace

TEST_P(QuitScenarioTest, AQuitAfterAFallPaysTheCoinsAndRecordsTheHighScore) {
    DialogAsset().adProbability = 99;
    TapToPlay();
    LandTricks(2);
    MissTrick();
    if (GetParam().secondsAfterTheFall >= 0) {
        run.Seconds(GetParam().secondsAfterTheFall);
        ASSERT_EQ(GameOverDialog(), nullptr) << "still before the dialog";
    } else {
        WaitForGameOverDialog();
        OnToTheRevive();
    }
    ASSERT_EQ(run.Game().GetGameState(), GameState::GameOver);
    ASSERT_EQ(Coins(), 0);
    run.host->Quit();
    EXPECT_EQ(stops, (std::vector<Stop>{{1, 20}})) << "ended once, with multiplier 1";

    SkateparkRun restarted(data.Path());
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(GameplayScoreModule::GetHighScore(), 20);
    EXPECT_EQ(restarted.Game().GetGameState(), GameState::Stopped);
}

INSTANTIATE_TEST_SUITE_P(Moments, QuitScenarioTest,
                         ::testing::Values(QuitMoment{"AtOnce", 0.0}, QuitMoment{"WithinThreeSeconds", 2.5},
                                           QuitMoment{"InTheDialog", -1.0}),
                         [](const auto& info) { return std::string(info.param.name); });
