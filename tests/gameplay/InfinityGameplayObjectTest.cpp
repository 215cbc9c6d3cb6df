// The endless and staged gameplay objects: a game earns one coin per point once modules are in use.

#include "support/GameplayTest.h"

#include "gameplay/modules/GameplayScoreModule.h"
#include "gameplay/objects/StagedGameplayObject.h"
#include "platform/objects/Asset.h"

#include <gmock/gmock.h>

using namespace Fernix;
using namespace Fernix::Testing;
using Core::GameplayObject;
using Core::GameplayModules::GameplayScoreModule;
using ::testing::ElementsAre;

// Checks the coins a game reports for its score: none while no application has set up the modules,
// one per point afterwards. The first test asks both kinds of object in a bare context; the second
// plays a game through the fixture, ends it and reads the coins before the stop, which takes the
// score back to 0.
TEST(InfinityGameplayObjectTest, BeforeTheModulesAreSetUpAGameEarnsNothing) {
    Platform::Context context;
    Core::RegisterGameplayTypes();
    GameplayScoreModule::SetScore(37);
    EXPECT_EQ(Platform::Asset::Create<Core::InfinityGameplayObject>()->CalculateGainedCoins(), 0);
    EXPECT_EQ(Platform::Asset::Create<Core::StagedGameplayObject>()->CalculateGainedCoins(), 0);
}

TEST_F(ModulesTest, AfterAGameWithScore37TheEndlessAndStagedObjectsReport37Coins) {
    Game().CallStartGame();
    GameplayScoreModule::AddScore(37);
    EndInGameOver();
    EXPECT_EQ(Game().CalculateGainedCoins(), 37);
    // This object is new and has played no game, so its 37 comes from the class-wide score.
    EXPECT_EQ(Platform::Asset::Create<Core::StagedGameplayObject>()->CalculateGainedCoins(), 37);

    std::vector<int> paid;
    GameplayObject::OnStopAfterGameOverWithMultiplier().Add(
        [this, &paid](int multiplier) { paid.push_back(multiplier * Game().CalculateGainedCoins()); });
    Game().StopAfterGameOver(2);
    EXPECT_THAT(paid, ElementsAre(74)) << "the multiplier event comes while the score still stands";
    EXPECT_EQ(Game().CalculateGainedCoins(), 0);
}
