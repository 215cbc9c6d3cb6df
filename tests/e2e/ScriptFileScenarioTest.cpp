// A script file played the way `skatepark --headless --script FILE` plays it, from the start of
// the host to the quit it asks for: its log and final state tell the game it played.

#include "../skatepark/support/SkateparkRun.h"

#include "core/gameplay/GameplayObject.h"
#include "gameplay/modules/GameplayScoreModule.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/loop/PlayerLoop.h"

#include <gtest/gtest.h>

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
    EXPECT_TRUE(run.log.Contains("Final state: GameOver, score 155, streak 2, jumps 14, high score 155, coins 0"));
}
