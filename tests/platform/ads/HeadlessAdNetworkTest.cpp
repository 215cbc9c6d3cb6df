// The scriptable ad network: default and scripted outcomes on the game clock, notifications on the
// main thread only, and the service held by the context.

#include "platform/ads/HeadlessAdNetwork.h"
#include "platform/context/Context.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/threading/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Fernix::Platform;

namespace {

// Notes each notification as "kind:argument" with the thread it arrived on.
class Recorder final : public IAdNetworkListener {
public:
    void OnAdReady(const std::string& placementId) override { Note("ready:" + placementId); }
    void OnAdError(const std::string& message) override { Note("error:" + message); }
    void OnAdStart(const std::string& placementId) override { Note("start:" + placementId); }
    void OnAdFinish(const std::string& placementId, AdShowResult result) override {
        // The result is noted as its integer value. In the expectations below 1 is Skipped, 2 is
        // what an unscripted placement gives, and 0 is what a placement that is not ready gives.
        Note("finish:" + placementId + ":" + std::to_string(static_cast<int>(result)));
    }

    // Both lists grow together in Note, so the entries at one index belong to the same
    // notification.
    std::vector<std::string> notes;
    std::vector<std::thread::id> threads;

private:
    void Note(std::string note) {
        notes.push_back(std::move(note));
        threads.push_back(std::this_thread::get_id());
    }
};

class HeadlessAdNetworkTest : public ::testing::Test {
protected:
    // The body runs after all members are built, so the recorder declared last already exists. The
    // fixture holds the owning pointer; the network does not keep a listener alive.
    HeadlessAdNetworkTest() { network.AddListener(recorder); }

    // Frames of a tenth of a second of game time, each draining the main-thread queue once, as the
    // game's thread dispatcher does.
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // The frame runs before the drain, so notifications queued during a frame can be
            // delivered within the same count. A test can therefore say after how many frames a
            // note must be there.
            PlayerLoop::RunFrame(0.1f);
            MainThreadDispatcher::Current()->Drain();
        }
    }

    // Declared before the network so that the context exists when the network is built and is
    // still there when it is destroyed.
    Context context;
    HeadlessAdNetwork network;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

} // namespace

TEST_F(HeadlessAdNetworkTest, AShownAdStartsInTheNextFrameAndFinishesAfterTheShowTimeOfGameClock) {
    EXPECT_TRUE(network.IsReady("Android_video")) << "every placement is ready by default";
    network.Show("Android_video");
    EXPECT_TRUE(recorder->notes.empty()) << "nothing arrives inside the call";

    RunFrames(1);
    EXPECT_EQ(recorder->notes, std::vector<std::string>{"start:Android_video"});
    RunFrames(3);
    EXPECT_EQ(recorder->notes.size(), 1u) << "0.3 s is short of the show time";
    // The ad started in frame one. Three more frames make 0.3 s, which is too short, and another
    // three make 0.6 s, which is enough, so the default show time lies between the two.
    RunFrames(3);
    EXPECT_EQ(recorder->notes, (std::vector<std::string>{"start:Android_video", "finish:Android_video:2"}));
    EXPECT_EQ(network.ShownAds(), std::vector<std::string>{"Android_video"});
}

TEST_F(HeadlessAdNetworkTest, ReadinessAndResultAreScriptedPerPlacement) {
    network.SetResult("Android_reward", AdShowResult::Skipped);
    network.SetReady("Android_banner", false);
    // With no show time an ad can start and finish within the two frames run below.
    network.SetShowSeconds(0);
    EXPECT_FALSE(network.IsReady("Android_banner"));
    EXPECT_TRUE(network.IsReady("Android_reward"));

    network.Show("Android_reward");
    // Showing a placement that is not ready does not throw. It reports an error and then a finish
    // with result 0, with no start in between, so a caller waiting for the finish is still called.
    network.Show("Android_banner");
    RunFrames(2);
    EXPECT_EQ(recorder->notes, (std::vector<std::string>{"start:Android_reward", "finish:Android_reward:1",
                                                         "error:Placement Android_banner is not ready",
                                                         "finish:Android_banner:0"}));

    // Becoming ready sends a notification. Becoming not ready does not: the exact list above has
    // no entry for the earlier SetReady with false.
    network.SetReady("Android_banner", true);
    RunFrames(1);
    EXPECT_EQ(recorder->notes.back(), "ready:Android_banner");
    // Zero is a valid show time, as used above; only a negative one is refused.
    EXPECT_THROW(network.SetShowSeconds(-1), std::invalid_argument);
}

TEST_F(HeadlessAdNetworkTest, NotificationsOfWorkAskedOnAnotherThreadArriveOnTheMainThread) {
    network.SetShowSeconds(0);
    std::thread worker([this] { network.Show("Android_reward"); });
    // Joining first makes sure that Show has returned before the recorder is read, so the empty
    // list means that nothing was delivered on the worker.
    worker.join();
    EXPECT_TRUE(recorder->notes.empty());

    RunFrames(2);
    // The size is asserted first because the loop below would pass on an empty list. The two notes
    // are the start and the finish.
    ASSERT_EQ(recorder->notes.size(), 2u);
    for (const std::thread::id thread : recorder->threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(HeadlessAdNetworkTest, AListenerThatIsGoneIsSkipped) {
    auto other = std::make_shared<Recorder>();
    network.AddListener(other);
    network.Show("Android_video");
    // Drops the only owning pointer after the ad was asked for but before its notification is
    // delivered. The network must notice this at delivery time and still serve the other listener.
    other.reset();
    EXPECT_NO_THROW(RunFrames(1));
    EXPECT_EQ(recorder->notes.size(), 1u);
}

TEST_F(HeadlessAdNetworkTest, BannerAndInitialisationAreRecorded) {
    EXPECT_FALSE(network.IsInitialized());
    network.Initialize("game-7", true);
    network.SetBannerPosition(BannerPosition::TopCenter);
    network.ShowBanner("Android_banner");
    EXPECT_TRUE(network.IsInitialized());
    EXPECT_EQ(network.GameId(), "game-7");
    EXPECT_TRUE(network.TestMode());
    EXPECT_EQ(network.GetBannerPosition(), BannerPosition::TopCenter);
    EXPECT_EQ(network.VisibleBanner(), "Android_banner");
    network.HideBanner();
    // Hiding is seen as an empty placement name, since there is no separate flag to ask.
    EXPECT_EQ(network.VisibleBanner(), "");
}

TEST(AdNetworkService, TheContextHoldsAHeadlessNetworkUntilAnotherIsSet) {
    Context context;
    ASSERT_NE(AdNetwork::Headless(), nullptr);
    EXPECT_EQ(&AdNetwork::Current(), AdNetwork::Headless());
    EXPECT_THROW(AdNetwork::Set(nullptr), std::invalid_argument);
    {
        // While this inner context lives, the static calls reach its network. When the block ends
        // the outer context is current again, and the check after it would fail if the two shared
        // a network.
        Context other;
        EXPECT_NE(AdNetwork::Headless(), nullptr);
        AdNetwork::Headless()->Initialize("other", false);
    }
    EXPECT_FALSE(AdNetwork::Current().IsInitialized()) << "each context has its own network";
}
