// The game's own content: its application settings name the endless gameplay object and the score
// module, and a game played on them scores, records the high score and earns its coins.

#include "support/GameplayTest.h"

#include "core/settings/ApplicationData.h"
#include "gameplay/modules/GameplayScoreModule.h"
#include "gameplay/objects/InfinityGameplayObject.h"

#include <gtest/gtest.h>

using namespace Fernix;
using namespace Fernix::Testing;
using Core::GameplayModules::GameplayScoreModule;

TEST(GameContentTest, TheGameRunsOnTheEndlessGameplayObjectWithTheScoreModule) {
    Platform::Testing::TempFolder data;
    GameplayRun run(data.Path(), FERNIX_CONTENT_DIR);
    EXPECT_NE(dynamic_cast<Core::InfinityGameplayObject*>(&run.Game()), nullptr);
    const auto& modules = GameSettings::ApplicationData::Data()->gameplayObjectModules;
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_NE(dynamic_cast<GameplayScoreModule*>(modules.front().Get()), nullptr);

    run.Game().CallStartGame();
    GameplayScoreModule::AddScore(7);
    run.Game().CallGameOver();
    run.host->RunFrame();
    EXPECT_EQ(GameplayScoreModule::GetHighScore(), 7);
    EXPECT_EQ(run.Game().CalculateGainedCoins(), 7);
}
