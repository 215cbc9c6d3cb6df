// The game-over dialog shows the lootboxes collected during the game, next to the coins.

#include "../e2e/support/GameOverScenarioTest.h"

#include "engagement/lootboxes/LootboxSubManager.h"

#include <string>

using Fernix::PlayerInteraction::Lootboxes::LootboxSubManager;
using Skatepark::Testing::GameOverScenarioTest;

namespace {

// Plays one game per parameter, adds that many lootboxes while it runs, then fails and steps
// through revive and progress to the coins dialog. The lootbox row there must match the number
// added, and be absent when it is zero.
class GameOverLootboxTest : public GameOverScenarioTest, public ::testing::WithParamInterface<int> {};

} // namespace

TEST_P(GameOverLootboxTest, TheCoinsStepShowsTheLootboxesCollectedInTheGameAndNothingWithoutAny) {
    const int collected = GetParam();
    DialogAsset().adProbability = 99;
    TapToPlay();
    LandTricks(1);
    for (int i = 0; i < collected; ++i) LootboxSubManager::AddLootbox();
    FailToGameOver();
    OnToTheRevive();
    TapNoThanks();
    ASSERT_TRUE(Shown("GameOverProgress"));
    TapNoThanks();
    ASSERT_TRUE(Shown("GameOverCoins"));
    // With 0 the row must not exist at all; with 2 it must exist and read "+2".
    EXPECT_EQ(Shown("GameOverLootbox") != nullptr, collected > 0);
    if (collected > 0) {
        EXPECT_EQ(TextOf("GameOverLootbox", "amount"), "+" + std::to_string(collected));
    }
    // Showing the boxes does not spend them, so the held count still equals what was added.
    EXPECT_EQ(LootboxSubManager::GetLootboxCount(), collected);
}

INSTANTIATE_TEST_SUITE_P(, GameOverLootboxTest, ::testing::Values(0, 2),
                         [](const auto& info) { return std::to_string(info.param) + "Lootboxes"; });
