// The ads manager's placements, getters, interstitials and saved record.

#include "support/AdsTest.h"

#include "ads/UnityAdPlacements.h"
#include "core/settings/ApplicationData.h"
#include "platform/files/Files.h"

using namespace Fernix;
using namespace Fernix::Testing;
using Ads::AdsManager;
using Platform::LogLevel;

// The fixture has already started the application, so the test only reads what start-up left
// behind. An initialise count of 1 shows that the three placements share one network set-up.
TEST_F(AdsTest, ReadyMakesTheThreePlacementsAndInitialisesTheNetworkOnceWithTheAndroidGameId) {
    EXPECT_NE(Manager().bannerUnityAd, nullptr);
    EXPECT_NE(Manager().interstitialUnityAd, nullptr);
    EXPECT_NE(Manager().rewardedUnityAd, nullptr);
    EXPECT_EQ(Network().InitializeCount(), 1);
    EXPECT_EQ(Network().GameId(), "test-game-android");
    EXPECT_FALSE(Network().TestMode()) << "no debugging, no test mode";
    EXPECT_EQ(Network().GetBannerPosition(), Platform::BannerPosition::BottomCenter);
    EXPECT_EQ(AdsManager::GetAdmobAppID(), "admob-test-app");
    // This is the prefix seen in the placement ids of the other tests: "Android_" and "video" give
    // "Android_video".
    EXPECT_EQ(AdsManager::GetPlatform(), "Android_");
}

// Test mode is chosen when the network is initialised at start-up, so debugging is switched on in
// one run and the effect is checked in a second run over the same data folder.
TEST_F(AdsTest, TheNetworkRunsInTestModeWhenTheApplicationIsDebugging) {
    GameSettings::ApplicationData::SetDebuggingEnabled(true);
    run.host->Quit();

    AppRun restart(data.Path(), FERNIX_ADS_TEST_CONTENT, &Ads::RegisterAdsTypes);
    restart.StartAndReady();
    EXPECT_TRUE(Network().TestMode());
}

TEST_F(AdsTest, GettersAnswerOnlyReadyPlacementsAndLogTheMissingFullScreenAds) {
    struct Case {
        const char* placement;
        // A plain function pointer suffices because the lambdas capture nothing and fetch the
        // manager when called.
        bool (*found)();
        bool logsMissing;
    };
    const Case cases[] = {
        {"Android_banner", [] { return Manager().GetBannerAd() != nullptr; }, false},
        {"Android_video", [] { return Manager().GetInterstitialAd() != nullptr; }, true},
        {"Android_rewardedVideo", [] { return Manager().GetRewardedAd() != nullptr; }, true},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so an error logged for the previous placement cannot satisfy or
        // spoil this one's checks.
        run.log.Clear();
        Network().SetReady(c.placement, true);
        EXPECT_TRUE(c.found()) << c.placement;
        EXPECT_FALSE(run.log.Contains("No ready ad found.")) << c.placement;

        Network().SetReady(c.placement, false);
        EXPECT_FALSE(c.found()) << c.placement;
        // For the banner the expected value is false: a missing banner is normal and goes
        // unlogged, unlike the two full-screen ads.
        EXPECT_EQ(run.log.Contains(LogLevel::Error, "No ready ad found."), c.logsMissing) << c.placement;
    }
}

// Covers both answers, since the check is logged whether or not the placement is ready; the id
// carries the platform prefix and the answer is written as "True" or "False".
TEST_F(AdsTest, TheRewardedReadinessCheckIsLoggedWithThePlacementId) {
    Network().SetReady("Android_rewardedVideo", false);
    Manager().GetRewardedAd();
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "Checking is Android_rewardedVideo ready: False"));
    Network().SetReady("Android_rewardedVideo", true);
    Manager().GetRewardedAd();
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "Checking is Android_rewardedVideo ready: True"));
}

TEST_F(AdsTest, AnInterstitialOrPopupShowsTheVideoPlacementAndReportsItWithThePrefixedAdId) {
    AdsManager::ShowInterstitialAd();
    AdsManager::ShowPopupAd();
    EXPECT_EQ(Network().ShownAds(), (std::vector<std::string>{"Android_video", "Android_video"}));
    // The reported id is the prefixed ad id from the settings, not the id of the placement shown.
    // Both calls must give the same report, as a popup uses the interstitial placement.
    const Report report{"Android_ads-record-1", "interstitial"};
    EXPECT_EQ(reports, (std::vector<Report>{report, report}));

    // Both counts must stay at 2: a request that finds no ready ad neither shows nor reports
    // anything.
    Network().SetReady("Android_video", false);
    AdsManager::ShowInterstitialAd();
    EXPECT_EQ(Network().ShownAds().size(), 2u) << "no ready interstitial, nothing shown";
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(AdsTest, RemovingForcedAdsIsSavedInTheRecordAndLeavesInterstitialsAndRewardedAds) {
    EXPECT_FALSE(Manager().GetRemoveForcedAds());
    Manager().RemoveForcedAds();
    EXPECT_TRUE(Manager().GetRemoveForcedAds());

    AdsManager::ShowInterstitialAd();
    RewardOutcome outcome;
    AdsManager::ShowRewardAd(outcome.OnSuccess(), outcome.OnClose(), outcome.OnFail());
    // The rewarded result arrives only as the clock advances, so the success count below would
    // still be 0 without this.
    RunASecond();
    EXPECT_EQ(Network().ShownAds(), (std::vector<std::string>{"Android_video", "Android_rewardedVideo"}));
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(Manager().Data()->adsDisplayedInTotal, 0) << "nothing counts the ads shown";

    // The application quits before the file is read, so that the record has been written by then.
    run.host->Quit();
    const std::vector<std::uint8_t> file =
        Platform::Files::ReadAllBytes(data.Path() / "Fernix_Data" / "CoreTest.data");
    // Built from an iterator pair, the string keeps zero bytes, so the searches below cover the
    // whole file. They look for the record's type name and its library.
    const std::string bytes(file.begin(), file.end());
    EXPECT_NE(bytes.find("Fernix.Ads.AdsManagerData"), std::string::npos);
    EXPECT_NE(bytes.find("Fernix.Runtime.Advertisements"), std::string::npos);

    // A fresh run over the same folder shows that the choice is loaded again and not just held in
    // memory.
    AppRun restart(data.Path(), FERNIX_ADS_TEST_CONTENT, &Ads::RegisterAdsTypes);
    restart.StartAndReady();
    EXPECT_TRUE(Manager().GetRemoveForcedAds());
}

// Uses its own run instead of the fixture, because it needs content without ads settings. Start-up
// must still complete, leaving the placements null and the network uninitialised.
TEST(AdsManagerWithoutSettings, PlacementsThatCannotBeMadeAreLoggedAndShowRequestsFindNoAd) {
    Platform::Testing::TempFolder data;
    AppRun run(data.Path(), FERNIX_ADS_UNCONFIGURED_CONTENT, &Ads::RegisterAdsTypes);
    run.StartAndReady();
    EXPECT_EQ(AdsManager::Instance()->rewardedUnityAd, nullptr);
    EXPECT_EQ(AdsManager::Instance()->bannerUnityAd, nullptr);
    EXPECT_TRUE(run.log.Contains(LogLevel::Error, "The content has no ads settings"));
    EXPECT_FALSE(Platform::AdNetwork::Current().IsInitialized());

    RewardOutcome outcome;
    AdsManager::ShowRewardAd(outcome.OnSuccess(), outcome.OnClose(), outcome.OnFail());
    AdsManager::ShowInterstitialAd();
    // No frame is run before this check, so the failure must be reported during the ShowRewardAd
    // call itself.
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_TRUE(Platform::AdNetwork::Headless()->ShownAds().empty());
}
