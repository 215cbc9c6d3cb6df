// A script file played the way `skatepark --headless --script FILE` plays it, from the start of
// the host to the quit it asks for: its log and final state tell the game it played.

#include "../skatepark/support/SkateparkRun.h"

#include "core/gameplay/GameplayObject.h"
#include "economy/CurrencyManager.h"
#include "gameplay/modules/GameplayScoreModule.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/loop/PlayerLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Skatepark;
using Fernix::Core::GameplayObject;
using Fernix::Core::GameplayModules::GameplayScoreModule;

TEST(ScriptFileScenarioTest, TwelveLandedAMissInTheStreakTwoMoreAndAMissThatEndsTheGame) {
    int gameOvers = 0;
    Testing::SkateparkRun run(std::nullopt, [&] {
        GameplayObject::OnGameOver().Add([&] { ++gameOvers; });
        Fernix::Platform::InputScriptPlayer::Play(
            Fernix::Platform::InputScript::Load(FERNIX_E2E_SCRIPTS "/StreakThenGameOver.txt"));
    });
    ASSERT_TRUE(run.RunUntil([] { return Fernix::Platform::PlayerLoop::QuitRequested(); }, 120.0))
        << "the script quits";
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(GameplayScoreModule::GetHighScore(), 155);
    run.host->Quit();
    EXPECT_TRUE(run.log.Contains("Trick landed: +15, streak 10, score 105"));
    EXPECT_TRUE(run.log.Contains("Trick failed: streak of 12 lost"));
    EXPECT_TRUE(run.log.Contains("Trick failed: game over"));
    // Quitting in the game-over dialog ends the game: the coins are paid before the final save.
    EXPECT_TRUE(run.log.Contains("Final state: Stopped, score 0, streak 0, jumps 0, high score 155, coins 155"));
}

TEST(ScriptFileScenarioTest, AGameOverTappedThroughItsDialogPaysItsCoinsAndTheNextTapPlays) {
    int gameOvers = 0;
    std::vector<int> multipliers;
    Testing::SkateparkRun run(std::nullopt, [&] {
        GameplayObject::OnGameOver().Add([&] { ++gameOvers; });
        GameplayObject::OnStopAfterGameOverWithMultiplier().Add(
            [&](int multiplier) { multipliers.push_back(multiplier); });
        Fernix::Platform::InputScriptPlayer::Play(
            Fernix::Platform::InputScript::Load(FERNIX_E2E_SCRIPTS "/GameOverByTaps.txt"));
    });
    ASSERT_TRUE(run.RunUntil([] { return Fernix::Platform::PlayerLoop::QuitRequested(); }, 60.0))
        << "the script quits";
    EXPECT_EQ(gameOvers, 1);
    // Comparing the whole vector checks the number of ends as well as the multiplier: a single end
    // at 1, so a score of 10 pays 10 coins.
    EXPECT_EQ(multipliers, std::vector<int>{1});
    EXPECT_EQ(Fernix::Currency::CurrencyManager::GetAmountOf(Fernix::Currency::CurrencyType::Normal), 10);
    EXPECT_EQ(GameplayScoreModule::GetHighScore(), 10);
    run.host->Quit();
    EXPECT_TRUE(run.log.Contains("Coin button")) << "the dialog reached the coins";
    // The score is 0 again because the tap after the payout began a new game.
    EXPECT_TRUE(run.log.Contains("Final state: Playing, score 0"));
}
