// The coins of a game: paid when the game is ended after game over, score times multiplier.

#include "support/EconomyTest.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "economy/ApplicationCurrencyData.h"
#include "gameplay/modules/GameplayScoreModule.h"

using namespace Fernix;
using namespace Fernix::Testing;
using Core::GameplayModules::GameplayScoreModule;

namespace {

// Plays one game to the given score, declares it over and lets the game-over work run.
Core::GameplayObject& PlayToGameOver(Platform::HeadlessHost& host, int score) {
    Core::GameplayObject& game = *Core::GameManager::GetGameplayObject();
    game.CallStartGame();
    GameplayScoreModule::AddScore(score);
    game.CallGameOver();
    // The caller gets the game back only after this frame, so the game-over work is done before
    // StopAfterGameOver is called on it.
    host.RunFrames(1);
    return game;
}

} // namespace

TEST_F(EconomyTest, EndingAGameAfterGameOverPaysItsScoreTimesTheMultiplierInCoins) {
    SetBalances(5, 100);
    PlayToGameOver(*run.host, 37).StopAfterGameOver();
    EXPECT_EQ(Coins(), 137);
    EXPECT_TRUE(run.log.Contains("Adding currency: Normal, amount: 37"));
    EXPECT_EQ(GameplayScoreModule::Score(), 0) << "the score resets after the payment";

    // The second game pays 20 x 3 = 60 on top of 137, which gives 197. Had the 37 points stayed in
    // the score, it would have paid 171.
    PlayToGameOver(*run.host, 20).StopAfterGameOver(3);
    EXPECT_EQ(Coins(), 197);
    EXPECT_EQ(Premium(), 5);
}

TEST_F(EconomyTest, NoCoinsArePaidWhileTheGameIsNotOver) {
    Core::GameplayObject& game = *Core::GameManager::GetGameplayObject();
    game.CallStartGame();
    GameplayScoreModule::AddScore(50);
    // CallGameOver was never called, so the 50 points at multiplier 2 pay nothing instead of 100.
    game.StopAfterGameOver(2);
    EXPECT_EQ(Coins(), 0);
}

// The fixture starts its application in the constructor, which is too early here: the setting has
// to be changed between building the run and starting it. With payment on, this game would have
// paid 40 coins.
TEST(GameCoinsSettingTest, WithAutomaticPaymentOffAGameEndsWithoutCoins) {
    Platform::Testing::TempFolder data;
    AppRun run(data.Path(), FERNIX_ECONOMY_TEST_CONTENT, &Currency::RegisterEconomyTypes);
    Currency::ApplicationCurrencyData::Data()->doAutoGiveCurrency = false;
    run.StartAndReady();

    PlayToGameOver(*run.host, 40).StopAfterGameOver();
    EXPECT_EQ(Currency::CurrencyManager::GetAmountOf(Currency::CurrencyType::Normal), 0);
}
