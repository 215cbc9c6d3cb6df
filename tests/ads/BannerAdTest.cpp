// The banner: shown while a game is played, hidden at game over, never after removing forced ads.

#include "support/AdsTest.h"

using namespace Fernix;
using namespace Fernix::Testing;
using Ads::AdsManager;

// Follows two games in a row, since hiding the banner at game over must not stop it from
// returning. It appears only after frames have run, not within CallStartGame.
TEST_F(AdsTest, TheBannerShowsShortlyAfterPlayAndHidesAtGameOver) {
    Gameplay().CallStartGame();
    EXPECT_EQ(Network().VisibleBanner(), "") << "the banner waits for the clock's next pass";
    run.host->RunFrames(2);
    EXPECT_EQ(Network().VisibleBanner(), "Android_banner");
    EXPECT_TRUE(run.log.Contains(Platform::LogLevel::Info, "OnPlay"));
    EXPECT_EQ(reports, (std::vector<Report>{{"Android_ads-record-1", "banner"}}));

    Gameplay().CallGameOver();
    RunASecond();
    EXPECT_EQ(Network().VisibleBanner(), "");

    Gameplay().StopAfterGameOver();
    Gameplay().CallStartGame();
    run.host->RunFrames(2);
    EXPECT_EQ(Network().VisibleBanner(), "Android_banner") << "every game shows it again";
}

// Readiness is withdrawn before the game starts; a banner that is not shown must not be reported
// either.
TEST_F(AdsTest, NoBannerShowsWhenNoneIsReady) {
    Network().SetReady("Android_banner", false);
    Gameplay().CallStartGame();
    run.host->RunFrames(2);
    EXPECT_EQ(Network().VisibleBanner(), "");
    EXPECT_TRUE(reports.empty());
}

// Tries both routes to a banner, the start of a game and a direct ShowBannerAd call. The missing
// "OnPlay" line shows that the start of play does not get as far as logging it.
TEST_F(AdsTest, AfterRemovingForcedAdsTheBannerNeverShows) {
    Manager().RemoveForcedAds();
    Gameplay().CallStartGame();
    run.host->RunFrames(2);
    AdsManager::ShowBannerAd();
    EXPECT_EQ(Network().VisibleBanner(), "");
    EXPECT_FALSE(run.log.Contains("OnPlay"));
    EXPECT_TRUE(reports.empty());
}
