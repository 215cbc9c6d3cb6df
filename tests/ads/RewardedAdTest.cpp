// Rewarded ads: the network's result picks the caller's callback.

#include "support/AdsTest.h"

#include "ads/UnityAdPlacements.h"

using namespace Fernix;
using namespace Fernix::Testing;
using Ads::AdsManager;
using Platform::AdShowResult;

// The result set for a case stays in force for both of its shows, first with counting callbacks
// and then with null ones.
TEST_F(AdsTest, TheRewardedResultRunsExactlyTheMatchingCallbackOnceTheAdFinishes) {
    struct Case {
        AdShowResult result;
        int successes, closes, failures;
    };
    const Case cases[] = {
        {AdShowResult::Finished, 1, 0, 0},
        {AdShowResult::Skipped, 0, 1, 0},
        {AdShowResult::Failed, 0, 0, 1},
    };
    for (const Case& c : cases) {
        Network().SetResult("Android_rewardedVideo", c.result);
        // The callbacks hold a pointer to this object, so it has to live until the ad has
        // finished. The second run within the iteration sees to that.
        RewardOutcome outcome;
        AdsManager::ShowRewardAd(outcome.OnSuccess(), outcome.OnClose(), outcome.OnFail());
        EXPECT_EQ(outcome.successes + outcome.closes + outcome.failures, 0) << "the result comes later";
        RunASecond();
        const int result = static_cast<int>(c.result);
        EXPECT_EQ(outcome.successes, c.successes) << result;
        EXPECT_EQ(outcome.closes, c.closes) << result;
        EXPECT_EQ(outcome.failures, c.failures) << result;

        // Over the three cases each null callback is in turn the one that the result picks, so
        // success, close and failure are all tried as absent.
        AdsManager::ShowRewardAd(nullptr, nullptr, nullptr);
        EXPECT_NO_THROW(RunASecond()) << "absent callbacks are skipped, " << result;
    }
    // Three cases with two shows each make six entries. A skipped or failed ad counts as shown and
    // is reported just like a finished one.
    EXPECT_EQ(Network().ShownAds(), std::vector<std::string>(6, "Android_rewardedVideo"));
    EXPECT_EQ(reports, std::vector<Report>(6, Report{"ads-record-1", "rewarded"}))
        << "the rewarded report carries the ad id without the prefix";
}

TEST_F(AdsTest, WithNoRewardedAdReadyOnlyTheFailureCallbackRuns) {
    Network().SetReady("Android_rewardedVideo", false);
    RewardOutcome outcome;
    AdsManager::ShowRewardAd(outcome.OnSuccess(), outcome.OnClose(), outcome.OnFail());
    RunASecond();
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.successes + outcome.closes, 0);
    // An empty list tells this apart from an ad that was shown and then failed, which runs the
    // same callback but leaves an entry.
    EXPECT_TRUE(Network().ShownAds().empty());
    EXPECT_TRUE(run.log.Contains(Platform::LogLevel::Error, "No ready ad found."));
}

TEST_F(AdsTest, AFinishOfAnotherPlacementLeavesTheRewardedCallbacksAlone) {
    RewardOutcome outcome;
    AdsManager::ShowRewardAd(outcome.OnSuccess(), outcome.OnClose(), outcome.OnFail());
    // Both finishes are handed in while the rewarded ad is still pending. The second name lacks
    // only the "Android_" part, so a match on the end of the placement name would wrongly grant
    // the reward here.
    Manager().rewardedUnityAd->OnAdFinish("Android_video", AdShowResult::Finished);
    Manager().rewardedUnityAd->OnAdFinish("rewardedVideo", AdShowResult::Finished);
    EXPECT_EQ(outcome.successes, 0);

    AdsManager::ShowInterstitialAd();
    RunASecond();
    EXPECT_EQ(outcome.successes, 1) << "only the rewarded placement's own finish counts";
}

TEST_F(AdsTest, TheLastDisplaysCallbacksReplaceTheEarlierOnes) {
    // With ads of half a second, neither has finished when the second show comes, and both finish
    // within the second that is run afterwards.
    Network().SetShowSeconds(0.5);
    RewardOutcome first;
    RewardOutcome second;
    AdsManager::ShowRewardAd(first.OnSuccess(), first.OnClose(), first.OnFail());
    AdsManager::ShowRewardAd(second.OnSuccess(), second.OnClose(), second.OnFail());
    RunASecond();
    EXPECT_EQ(first.successes, 0);
    EXPECT_EQ(second.successes, 2) << "both finishes reach the callbacks stored last";
}

// Whether ads may show is the gameplay object's answer; an application without one shows them.
TEST_F(AdsTest, ARewardedAdPlaysWhenAdsMayShowAndIsGrantedAtOnceWhenTheyMayNot) {
    struct Case {
        const char* name;
        bool withGameplay;
        bool displayAds;
        bool mayShow;
    };
    const Case cases[] = {
        {"the game allows ads", true, true, true},
        {"the game forbids ads", true, false, false},
        {"no gameplay object", false, false, true},
    };
    // Kept outside the manager, because the last case sets the manager's own pointer to null and
    // it must be put back at the end.
    Core::GameplayObject* game = &Gameplay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case also sets the flag to false on the detached object, so its true answer can
        // come only from the object's absence.
        game->displayAds = c.displayAds;
        Core::GameManager::Instance()->gameplayObject = c.withGameplay ? game : nullptr;
        EXPECT_EQ(Core::GameManager::ShouldDisplayAds(), c.mayShow);
        // The network's list grows over all the cases, so each case compares the growth and not
        // the total.
        const std::size_t shown = Network().ShownAds().size();
        RewardOutcome outcome;
        AdsManager::ShowRewardAd(outcome.OnSuccess(), outcome.OnClose(), outcome.OnFail());
        EXPECT_EQ(outcome.successes, c.mayShow ? 0 : 1) << "without ads the reward comes at once";
        RunASecond();
        // For the case without ads this is a second look: the reward given at once must not be
        // given again by the frames that follow.
        EXPECT_EQ(outcome.successes, 1);
        EXPECT_EQ(Network().ShownAds().size(), shown + (c.mayShow ? 1 : 0));
    }
    Core::GameManager::Instance()->gameplayObject = game;
}
