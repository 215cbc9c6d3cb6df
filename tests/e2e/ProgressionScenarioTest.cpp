// The progress bar of the shipped game end to end: games in a row fill it by their scores on the
// game-over dialog between the revive and the coins, and a full bar's "Get it" unlocks its item,
// which is still owned after a restart while a new bar begins; the autoplay bot takes it too.

#include "support/GameOverScenarioTest.h"

#include "platform/ui/Slider.h"
#include "progression/unlocking/ApplicationProgressiveUnlockingData.h"
#include "progression/unlocking/ProgressiveUnlockingComponent.h"
#include "skatepark/autoplay/AutoplayBot.h"
#include "unlockables/Unlockable.h"
#include "unlockables/UnlockablesManager.h"

#include <cmath>

using namespace Skatepark;
using Fernix::ProgressiveUnlocking::ProgressiveUnlockingComponent;
using Fernix::ProgressiveUnlocking::ProgressiveUnlockingData;
using Fernix::Unlockables::Unlockable;
using Fernix::Unlockables::UnlockablesManager;
using Skatepark::Testing::GameOverScenarioTest;
using GameState = Fernix::Core::GameplayObject::GameState;

namespace {

// Plays games to their game over and walks the dialog from the revive over the progress bar to the
// coins, checking the bar both as drawn and as stored. Tests that need a full bar set the stored
// progress by hand before playing. Bar() asks the component anew on each call, so after a restart
// it reads the data of the new run. A test has to reach the game over before OnToTheBar, and
// settle the dialog before the next game.
ProgressiveUnlockingData& Bar() {
    return *ProgressiveUnlockingComponent::Instance()->Data();
}

int PointsPerBar() {
    // Taken from the game's own data, so the expected fill follows when the size of a bar is
    // changed there.
    return Fernix::ProgressiveUnlocking::ApplicationProgressiveUnlockingData::Data()->scorePerUnlockable;
}

} // namespace

class ProgressionScenarioTest : public GameOverScenarioTest {
protected:
    // From the game over past the title and the revive to the progress bar, settled.
    void OnToTheBar() {
        OnToTheRevive();
        TapNoThanks();
        // A failed ASSERT leaves only this helper, which is why the tests call it inside
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Shown("GameOverProgress")) << "no progress bar after the revive";
        run.Seconds(2.0);
    }
};

TEST_F(ProgressionScenarioTest, GamesInARowFillTheBarByTheirScoresBetweenTheReviveAndTheCoins) {
    DialogAsset().adProbability = 99;
    int points = 0;
    // The games score 10, 20 and 30, so the bar should stand at 10, 30 and then 60 points:
    // progress adds up over games and does not start again with each.
    for (int landed : {1, 2, 3}) {
        SCOPED_TRACE(landed);
        PlayToGameOver(landed);
        ASSERT_NO_FATAL_FAILURE(OnToTheBar());
        points += 10 * landed;
        const float fill = static_cast<float>(points) / static_cast<float>(PointsPerBar());
        EXPECT_FLOAT_EQ(Part<Fernix::Platform::Slider>("GameOverProgress", "bar")->Value(), fill);
        // Adding the divisor less one makes the integer division round up. With a bar of 800
        // points, 10 points give (1000 + 799) / 800 = 2, where plain division would give 1.
        EXPECT_EQ(TextOf("GameOverProgress", "barText"),
                  std::to_string((100 * points + PointsPerBar() - 1) / PointsPerBar()) + " %")
            << "the percentage rounds up";
        const auto* next = Offered<ModalOption>();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->description, "Continue");
        TapOption(*next);
        ASSERT_TRUE(run.RunUntil([] { return Shown("GameOverCoins") != nullptr; }, 3.0))
            << "Continue goes on to the coins";
        TapNoThanks();
        // The next round of the loop plays a new game, which needs this one to be fully stopped.
        ASSERT_EQ(run.Game().GetGameState(), GameState::Stopped);
        EXPECT_FLOAT_EQ(Bar().progressPercentage,
                        static_cast<float>(points) / static_cast<float>(PointsPerBar()));
    }
    // One coin for each point over the three games: 10 + 20 + 30.
    EXPECT_EQ(Coins(), 60);
}

TEST_F(ProgressionScenarioTest, AFullBarsGetItUnlocksItsItemWhichARestartStillFindsOwned) {
    DialogAsset().adProbability = 99;
    // One landed trick, 10 points, covers the last hundredth as long as a bar holds no more than
    // 1000 points.
    Bar().progressPercentage = 0.99f;
    PlayToGameOver(1);
    ASSERT_NO_FATAL_FAILURE(OnToTheBar());
    EXPECT_EQ(TextOf("GameOverProgress", "barText"), "100 %");
    // Looked up before "Get it" is tapped, because taking the item clears the GUID in the bar's
    // data.
    Unlockable* item = UnlockablesManager::GetUnlockableByGUID(Bar().unlockableGUID);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->Unlocked());
    auto* getIt = Offered<Fernix::UI::UIModalAdOption>();
    ASSERT_NE(getIt, nullptr);
    EXPECT_EQ(getIt->description, "Get it");
    EXPECT_FALSE(getIt->isRewardedAd);
    TapOption(*getIt);
    // Although "Get it" is an ad option, it is not a rewarded one: the tap shows a single
    // interstitial and the item is unlocked.
    EXPECT_EQ(ShownCount(Placement(Fernix::Ads::ApplicationAdsData::Data()->unityads_interstitialId)), 1);
    EXPECT_TRUE(item->Unlocked());
    EXPECT_TRUE(run.log.Contains("Showcase of " + item->GetName()));
    EXPECT_TRUE(Bar().unlockableGUID.empty());
    run.Seconds(kDialogSettleSeconds);
    const auto& open = Fernix::UI::UIModalWidget::GetActiveModals();
    ASSERT_GE(open.size(), 2u) << "the showcase of the item opens over the game-over dialog";
    // The last open dialog is the topmost, here the showcase, and "Back" is the last of its
    // options.
    const ModalOption* back = open.back()->GetModalOptions().back().Get();
    ASSERT_EQ(back->description, "Back");
    TapOption(*back);
    run.Seconds(kDialogSettleSeconds);
    ASSERT_TRUE(run.RunUntil([] { return Shown("GameOverCoins") != nullptr; }, 3.0));
    TapNoThanks();
    ASSERT_EQ(run.Game().GetGameState(), GameState::Stopped);
    EXPECT_FLOAT_EQ(Bar().progressPercentage, 0.0f) << "the game that filled the bar counts once";
    // Copied out while this run is still up, to be looked up again among the unlockables of the
    // restarted game.
    const std::string taken = item->GUID();
    // Quitting makes the final save, which the second run then loads from the same folder.
    run.host->Quit();

    Skatepark::Testing::SkateparkRun restarted(data.Path());
    EXPECT_TRUE(UnlockablesManager::GetUnlockableByGUID(taken)->Unlocked());
    EXPECT_FLOAT_EQ(Bar().progressPercentage, 0.0f);
    Unlockable* next = ProgressiveUnlockingComponent::Instance()->GetUnlockable();
    ASSERT_NE(next, nullptr);
    // The new bar must offer something else, since the item just taken is already owned.
    EXPECT_NE(next->GUID(), taken);
}

// "Use" in the showcase closes the dialogs over the game over, not the game-over dialog itself: that
// one ends through its own steps, or the game would stay in its game over.
TEST_F(ProgressionScenarioTest, UsingTheItemFromItsShowcaseLetsTheGameOverFinish) {
    DialogAsset().adProbability = 99;
    Bar().progressPercentage = 0.99f;
    PlayToGameOver(1);
    ASSERT_NO_FATAL_FAILURE(OnToTheBar());
    Unlockable* item = UnlockablesManager::GetUnlockableByGUID(Bar().unlockableGUID);
    ASSERT_NE(item, nullptr);
    auto* getIt = Offered<Fernix::UI::UIModalAdOption>();
    ASSERT_NE(getIt, nullptr);
    TapOption(*getIt);
    run.Seconds(kDialogSettleSeconds);
    const auto& open = Fernix::UI::UIModalWidget::GetActiveModals();
    ASSERT_GE(open.size(), 2u);
    const ModalOption* use = open.back()->GetModalOptions().front().Get();
    // The first option is the one that uses the item. Ruling out "Back" catches a showcase that
    // has nothing but its way out.
    ASSERT_NE(use->description, "Back");
    TapOption(*use);
    run.Seconds(kDialogSettleSeconds);
    EXPECT_TRUE(item->InUse());
    ASSERT_TRUE(run.RunUntil([] { return Shown("GameOverCoins") != nullptr; }, 3.0))
        << "the game-over dialog goes on to the coins";
    TapNoThanks();
    EXPECT_EQ(run.Game().GetGameState(), GameState::Stopped);
}

TEST_F(ProgressionScenarioTest, TheAutoplayBotTakesTheItemOfAFullBar) {
    // The bar is full before any game, yet the bot still has to play to a game over, where the
    // item is offered. Progress back at 0 is the sign that it was taken.
    Bar().progressPercentage = 1.0f;
    AutoplayBot::Start(0.5f, 3);
    ASSERT_TRUE(run.RunUntil([] { return Bar().progressPercentage == 0.0f; }, 90.0))
        << "the bar was never taken";
    EXPECT_EQ(UnlockablesManager::UnlockedUnlockables().size(), 3u)
        << "the default board and park and the item";
    // Playing again is only possible once the showcase and the rest of the game-over dialog have
    // been answered, so this wait covers both.
    ASSERT_TRUE(run.RunUntil([this] { return run.Game().GetGameState() == GameState::Playing; }, 60.0))
        << "the bot answers the item's showcase and plays on";
}
