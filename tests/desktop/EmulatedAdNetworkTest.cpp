/*
 * Checks an emulated ad network from initialising to an ad's end, on a clock the tests move by
 * hand. After advances the platform's real time and then calls Update, which delivers the
 * notifications waiting since the last frame. A Recorder turns them into short strings, and Heard
 * takes and clears that list, so comparing whole lists pins both the order and the number of
 * notifications. Showing, Banner and IsReady are asked directly, since they may change before a
 * notification arrives. The last two tests need no clock and check placement kinds and refused
 * timings.
 */
#include "desktop/ads/EmulatedAdNetwork.h"
#include "platform/context/Context.h"
#include "platform/loop/PlayerLoop.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Fernix::Desktop;
using Fernix::Platform::AdShowResult;
using Fernix::Platform::BannerPosition;
using Fernix::Platform::PlayerLoop;

namespace {

constexpr AdTimings kTimings{0.5, 5.0, 2.0};
const std::string kRewarded = "Android_rewardedVideo";
const std::string kInterstitial = "Android_video";

// What the network told it, one line a notification.
class Recorder final : public Fernix::Platform::IAdNetworkListener {
public:
    void OnAdReady(const std::string& placementId) override { heard.push_back("ready " + placementId); }
    // The message is dropped, so the tests fix when an error comes but not its wording.
    void OnAdError(const std::string&) override { heard.push_back("error"); }
    void OnAdStart(const std::string& placementId) override { heard.push_back("start " + placementId); }
    void OnAdFinish(const std::string& placementId, AdShowResult result) override {
        // Indexed by the enum's numeric value, so the order here must match AdShowResult, and a
        // new result needs an entry too.
        static const char* const kResults[] = {"failed", "skipped", "finished"};
        heard.push_back(std::string(kResults[static_cast<int>(result)]) + " " + placementId);
    }
    std::vector<std::string> heard;
};

class EmulatedAdNetworkTest : public ::testing::Test {
protected:
    // Listening starts before any test initialises the network, so even the first readiness
    // notification is recorded.
    void SetUp() override { network.AddListener(recorder); }

    // Real time passes, then a frame starts.
    void After(double seconds) {
        // The clock must move before Update, or the elapsed time would count only at the following
        // frame. After(0.0) delivers what is waiting without letting time pass.
        PlayerLoop::AdvanceRealtime(seconds);
        network.Update();
    }
    // Initialised and past the wait for readiness, with nothing heard yet.
    void Ready() {
        network.Initialize("skatepark-android", true);
        After(kTimings.readySeconds);
        recorder->heard.clear();
    }
    // Leaves an empty list behind, so each check sees only what came since the previous one.
    std::vector<std::string> Heard() { return std::exchange(recorder->heard, {}); }

    // Members are built in this order and destroyed in reverse, so the context exists for the
    // network's whole life.
    Fernix::Platform::Context context;
    EmulatedAdNetwork network{kTimings};
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(EmulatedAdNetworkTest, PlacementsAreReadyShortlyAfterInitialisingAndEachIsAnnouncedOnce) {
    // Asking also names the placement to the network. Only kRewarded has been named when the wait
    // ends, which is why the first list below lacks kInterstitial.
    EXPECT_FALSE(network.IsReady(kRewarded));
    network.Initialize("skatepark-android", true);
    EXPECT_TRUE(network.IsInitialized());
    EXPECT_TRUE(network.TestMode());
    // Two steps of 0.25 s make up the 0.5 s wait: not ready after the first, ready as soon as the
    // second completes it.
    After(kTimings.readySeconds / 2);
    EXPECT_FALSE(network.IsReady(kRewarded));
    EXPECT_TRUE(Heard().empty());
    After(kTimings.readySeconds / 2);
    EXPECT_TRUE(network.IsReady(kRewarded));
    EXPECT_EQ(Heard(), std::vector<std::string>{"ready " + kRewarded});
    // A placement first named later is announced at the next frame start; none twice.
    EXPECT_TRUE(network.IsReady(kInterstitial));
    After(0.1);
    EXPECT_EQ(Heard(), std::vector<std::string>{"ready " + kInterstitial});
    After(0.1);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(EmulatedAdNetworkTest, ARewardedAdWatchedToTheEndFinishesAndLeavesTheScreen) {
    Ready();
    // No IsReady call is needed first; once the wait after initialising is over, a placement can
    // be shown the first time it is named.
    network.Show(kRewarded);
    EXPECT_TRUE(Heard().empty()) << "notifications wait for the frame start";
    After(0.0);
    EXPECT_EQ(Heard(), std::vector<std::string>{"start " + kRewarded});
    // An assertion rather than an expectation, because the next lines dereference the result.
    ASSERT_TRUE(network.Showing());
    EXPECT_EQ(network.Showing()->kind, AdKind::Rewarded);
    // This question is also what puts "ready Android_video" in the list at the ad's end.
    EXPECT_FALSE(network.IsReady(kInterstitial)) << "one ad plays at a time";
    // Stops at 4.99 s of the 5 s ad. The tolerance below absorbs rounding in the summed times.
    After(kTimings.adSeconds - 0.01);
    EXPECT_TRUE(Heard().empty());
    EXPECT_NEAR(network.Showing()->RemainingSeconds(), 0.01, 1e-6);
    After(0.01);
    // Its next ad is there at once, and the interstitial asked for meanwhile may show now.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"finished " + kRewarded, "ready " + kRewarded,
                                                 "ready " + kInterstitial}));
    EXPECT_FALSE(network.Showing());
    EXPECT_TRUE(network.IsReady(kRewarded));
}

TEST_F(EmulatedAdNetworkTest, ClosingEarlySkipsARewardedAdAtOnceAndAnInterstitialOnlyAfterItsWait) {
    Ready();
    network.Show(kRewarded);
    After(1.0);
    // Close takes the ad off the screen between frames, but its "skipped" waits for the next
    // Update. The "start" in the same list was already delivered by After(1.0).
    EXPECT_TRUE(network.Close());
    EXPECT_FALSE(network.Showing());
    After(0.0);
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"start " + kRewarded, "skipped " + kRewarded, "ready " + kRewarded}));

    network.Show(kInterstitial);
    // At 1.9 s of the 2 s wait, 0.1 s remains, so Close returns false and leaves the ad playing.
    // Another 0.1 s makes it closable, well before its end at 5 s.
    After(kTimings.interstitialWaitSeconds - 0.1);
    EXPECT_FALSE(network.Showing()->Closable());
    EXPECT_NEAR(network.Showing()->SecondsUntilClosable(), 0.1, 1e-6);
    EXPECT_FALSE(network.Close());
    EXPECT_TRUE(network.Showing());
    After(0.1);
    EXPECT_TRUE(network.Close());
    After(0.0);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"start " + kInterstitial, "skipped " + kInterstitial,
                                                 "ready " + kInterstitial}));
    EXPECT_FALSE(network.Close()) << "nothing is left to close";
}

TEST_F(EmulatedAdNetworkTest, AnAdThatCannotShowFailsWithAnError) {
    network.Show(kRewarded); // not initialised
    After(0.0);
    // A refused ad gives two notifications, the error first and then a finish with the failed
    // result, so a caller waiting for a finish still gets one.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"error", "failed " + kRewarded}));
    Ready();
    network.Show(kInterstitial);
    network.Show(kRewarded); // while the interstitial is on screen
    After(0.0);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"start " + kInterstitial, "error", "failed " + kRewarded}));
    EXPECT_EQ(network.Showing()->placementId, kInterstitial);
}

TEST_F(EmulatedAdNetworkTest, TheBannerShowsWhereItWasPutOnceItsPlacementIsReadyUntilHidden) {
    // The position is set before there is a network or banner to use it, and must be kept until
    // the banner appears.
    network.SetBannerPosition(BannerPosition::TopCenter);
    network.Initialize("skatepark-android", false);
    // Asked for too early, the banner is remembered and appears after the wait without a second
    // call.
    network.ShowBanner("Android_banner");
    EXPECT_FALSE(network.Banner());
    After(kTimings.readySeconds);
    ASSERT_TRUE(network.Banner());
    EXPECT_EQ(network.Banner()->placementId, "Android_banner");
    EXPECT_EQ(network.Banner()->position, BannerPosition::TopCenter);
    network.HideBanner();
    EXPECT_FALSE(network.Banner());
}

TEST_F(EmulatedAdNetworkTest, AListenerThatIsGoneIsSkipped) {
    auto gone = std::make_shared<Recorder>();
    network.AddListener(gone);
    // Drops the test's own reference after registering, so the listener is gone before the network
    // has anything to tell.
    gone.reset();
    Ready();
    network.Show(kRewarded);
    After(0.0);
    EXPECT_EQ(Heard(), std::vector<std::string>{"start " + kRewarded});
}

TEST(EmulatedAdPlacements, APlacementNamingARewardPlaysAsRewardedAnyOtherAsAnInterstitial) {
    // The two rewarded names share "reward" only when case is ignored, so the match must not
    // depend on case.
    const std::pair<std::string, AdKind> cases[] = {{"Android_rewardedVideo", AdKind::Rewarded},
                                                    {"Android_REWARD", AdKind::Rewarded},
                                                    {"Android_video", AdKind::Interstitial},
                                                    {"", AdKind::Interstitial}};
    for (const auto& [placementId, kind] : cases)
        EXPECT_EQ(EmulatedAdNetwork::KindOf(placementId), kind) << placementId;
}

TEST(EmulatedAdTimings, TimesThatMakeNoSenseAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN compares false with every number, so a plain "less than zero" check would let it
    // through. In the last case each value is fine alone; it is refused because the third exceeds
    // the second, a wait longer than the ad.
    const AdTimings bad[] = {{-1.0, 5.0, 2.0}, {0.5, nan, 2.0}, {0.5, 5.0, -0.1}, {0.5, 2.0, 3.0}};
    for (const AdTimings& timings : bad)
        EXPECT_THROW(EmulatedAdNetwork{timings}, std::invalid_argument);
}

} // namespace
