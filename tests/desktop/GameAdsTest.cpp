// The game's ads as a player meets them in the window: its ads manager asks, the desktop's
// network plays them over the game, and the player's choice comes back as the game's callbacks.

#include "support/GameWindowFixture.h"

#include "ads/AdsManager.h"
#include "desktop/ads/AdLayout.h"
#include "desktop/ads/AdOverlayRenderer.h"

using namespace Fernix::Desktop;
using namespace Fernix::Platform;

namespace {

class GameAdsTest : public GameWindowFixture {
protected:
    void ShowRewardAd() {
        Fernix::Ads::AdsManager::ShowRewardAd([this] { ++rewarded; }, [this] { ++closed; },
                                              [this] { ++failed; });
    }
    // The full-screen ad's backdrop and its title's ink.
    bool AdOnScreen() {
        const Picture picture = Capture();
        return Near(PixelAt(picture, {4, 4}), Color32(AdColours::kBackdrop)) &&
               PixelsNear(picture, layout.Title(), Color32(255, 255, 255, 255), 35) > 150;
    }
    void ClickClose() {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            PushMouse(type, layout.CloseButton().Center());
    }
    const AdLayout layout{kShipped};
    const AdTimings timings;
    int rewarded = 0, closed = 0, failed = 0;
};

TEST_F(GameAdsTest, ARewardedAdRewardsWhenWatchedToTheEndAndOnlyClosesWhenClosedEarly) {
    Seconds(timings.readySeconds);
    ShowRewardAd();
    EXPECT_TRUE(AdOnScreen());
    Seconds(timings.adSeconds);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(rewarded, 1);

    ShowRewardAd();
    Seconds(1.0);
    ClickClose();
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(failed, 0);
}

TEST_F(GameAdsTest, AnInterstitialPlaysOverTheGameAndEndsByItself) {
    Seconds(timings.readySeconds);
    Fernix::Ads::AdsManager::ShowInterstitialAd();
    EXPECT_TRUE(AdOnScreen());
    Seconds(timings.adSeconds);
    EXPECT_FALSE(AdOnScreen());
}

} // namespace
