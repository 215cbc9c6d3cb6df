// The services manager against a fake service: the connection and what it brings, the device
// report, the ping chain on real time, the ad views, and the scenery that remote events change.

#include "support/ServicesTest.h"

#include "ads/AdsManager.h"
#include "ads/ApplicationAdsData.h"
#include "platform/content/Resources.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "services/EventEnabler.h"
#include "services/ServicesManager.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace Fernix;
using namespace Fernix::Testing;
using Services::ServicesManager;
using ::testing::ElementsAre;

namespace {

// Plays the game against a fake service and compares two sides: the requests the service recorded,
// and the state the manager, the ads data and the scenery hold afterwards. A test sets the
// service's answer or the settings first, because the connection is made during the start, and
// then starts the game. What happens later is followed with SettleExchanges() for requests under
// way or StepUntil() for time to pass. Shown() also fails the test on an unknown name, so a check
// for hidden scenery cannot pass on a misspelt one.
bool Shown(const std::string& name) {
    for (const Services::EventEnabler* enabler :
         Platform::GameObject::FindObjectsOfType<Services::EventEnabler>(true))
        if (enabler->GetGameObject()->Name() == name) return enabler->GetGameObject()->ActiveSelf();
    ADD_FAILURE() << "no scenery " << name;
    return false;
}

std::string GroundMaterial() {
    const auto* renderer = Platform::GameObject::Find("Ground")->GetComponent<Platform::Renderer>();
    return renderer->SharedMaterial()->Name();
}

} // namespace

TEST_F(ServicesTest, TheConnectionSendsTheGameIdThenTheDeviceIsReportedOnIt) {
    Start();
    // The order matters: the device report carries the id that the connection's reply brought, so
    // it cannot be sent first.
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/api/public/connection/new");
    EXPECT_EQ(requests[0].body, R"({"gameId":"services-test"})");
    EXPECT_EQ(requests[1].target, "/api/public/connection/conn-1/device");
    EXPECT_EQ(
        requests[1].body,
        R"({"device":{"operatingSystem":"TestOS 1.0","memory":2048,"uniqueId":"device-42"},"connectionId":"conn-1"})");
    EXPECT_EQ(requests[1].realIp, "203.0.113.7");
    EXPECT_EQ(ServicesManager::ConnectionID(), "conn-1");
    EXPECT_THAT(ServicesManager::ActiveEvents(), ElementsAre("winter"));
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(ServicesTest, PingsFollowEachReplyByTheIntervalOfRealTimeAlsoWhileTheGameIsPaused) {
    Start();
    const double connectedAt = Platform::Time::RealtimeSinceStartup();
    // A time scale of zero stops the game clock while real time runs on. Pings counted in game
    // time would never come due.
    Platform::Time::SetTimeScale(0.0f);
    const double pausedAt = Platform::Time::GameTime();
    std::vector<double> pingTimes;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Runs at each step and notes the moment the service's count has grown, so a ping is
            // timed to within about a frame of its arrival.
            if (service.RequestsTo("/ping").size() > pingTimes.size())
                pingTimes.push_back(Platform::Time::RealtimeSinceStartup() - connectedAt);
            return pingTimes.size() == 3;
        },
        35.0));
    // Each ping is scheduled from the reply to the one before, so the lag adds up and the
    // tolerance grows with it. The third ping is due at 30 s, give or take 2 * 0.0125 * 3 = 0.075
    // s.
    const double frame = 1.0 / 80.0;
    for (std::size_t i = 0; i < pingTimes.size(); ++i)
        EXPECT_NEAR(pingTimes[i], 10.0 * static_cast<double>(i + 1), 2 * frame * static_cast<double>(i + 1))
            << i;
    EXPECT_EQ(Platform::Time::GameTime(), pausedAt) << "the game clock stood still";
    for (const ReceivedRequest& ping : service.RequestsTo("/ping")) {
        EXPECT_EQ(ping.target, "/api/public/connection/conn-1/ping");
        EXPECT_EQ(ping.body, R"({"pingData":{}})");
    }
}

TEST_F(ServicesTest, APingWithoutReplyEndsTheChain) {
    Start();
    service.Server().stop();
    // The condition never holds, so the full 25 s pass. A chain that went on would try again after
    // about 20 s and log a second error.
    EXPECT_FALSE(StepUntil([&] { return false; }, 25.0));
    EXPECT_TRUE(service.RequestsTo("/ping").empty());
    EXPECT_EQ(ErrorCount(), 1) << "the one ping that found no service";
}

TEST_F(ServicesTest, RemoteEventsShowTheirSceneryAndTheLastListedEventDecides) {
    Start();
    EXPECT_TRUE(Shown("Winter"));
    // With winter alone active, a list of winter and then summer ends on an event that is not
    // active and hides the scenery; the reverse order ends on winter and shows it.
    EXPECT_FALSE(Shown("Winter then summer"));
    EXPECT_TRUE(Shown("Summer then winter"));
    EXPECT_FALSE(Shown("No events"));
    EXPECT_EQ(GroundMaterial(), "Snow");
}

TEST_F(ServicesTest, WithoutActiveEventsTheListenersHearTheConnectionAndTheSceneryStaysAsAuthored) {
    // The game data arrives but names no activeEvents, so this is a working connection with
    // nothing to switch, unlike a failed one.
    service.SetConnectionAnswer({200, R"({"connectionId": "c", "gameData": {"note": "quiet season"}})"});
    int heard = 0;
    // Added before the start, so the callback has to wait for the connection. The count also shows
    // that it is called once and not again.
    ServicesManager::AddConnectionCallback(
        [&heard](const nlohmann::json& data) { heard += data["note"] == "quiet season"; });
    Start();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(ServicesManager::ActiveEvents().empty());
    for (const char* name : {"Winter", "Winter then summer", "Summer then winter", "No events"})
        EXPECT_FALSE(Shown(name)) << name;
    EXPECT_EQ(GroundMaterial(), "Grass");
}

TEST_F(ServicesTest, ACallbackAddedAfterTheConnectionIsCalledAtOnceWithTheSameGameData) {
    Start();
    const nlohmann::json* received = nullptr;
    ServicesManager::AddConnectionCallback([&received](const nlohmann::json& data) { received = &data; });
    // Compares addresses, not contents: the callback gets a reference to the very object
    // GameData() points to. Two null pointers would be equal too, so the next check rules that
    // out.
    EXPECT_EQ(received, ServicesManager::GameData());
    ASSERT_NE(received, nullptr);
    EXPECT_TRUE(received->contains("activeEvents"));
}

TEST_F(ServicesTest, SceneryDestroyedBeforeTheReplyNoLongerListens) {
    // The held reply gives the test time to destroy scenery that is already listening but has not
    // heard anything yet.
    service.HoldConnection();
    WebserviceClient::UseService(service.ApiUrl());
    run.StartAndReady();
    const std::size_t listening = ServicesManager::onConnectionCallback().Count();
    Platform::GameObject* winter = nullptr;
    for (auto* enabler : Platform::GameObject::FindObjectsOfType<Services::EventEnabler>(true))
        if (enabler->GetGameObject()->Name() == "Winter") winter = enabler->GetGameObject();
    ASSERT_NE(winter, nullptr);
    // Destroyed at once, not at the end of a frame, so that the count of listeners can be checked
    // on the next line.
    Platform::Object::DestroyImmediate(winter);
    EXPECT_EQ(ServicesManager::onConnectionCallback().Count(), listening - 1);
    service.Release();
    ASSERT_TRUE(SettleExchanges());
    EXPECT_FALSE(Shown("Winter then summer"));
    EXPECT_TRUE(Shown("Summer then winter"));
}

TEST_F(ServicesTest, RemoteAdSettingsApplyOverTheAuthoredOnes) {
    // The reply names the rewarded id and nothing else. The banner id must keep its authored
    // value, so the settings are merged field by field and not replaced as a whole.
    service.SetConnectionAnswer(
        {200,
         R"({"connectionId": "c", "gameData": {"adsettings": {"unityAds": {"rewarded": "remoteReward"}}}})"});
    Start();
    const Ads::ApplicationAdsData& ads = *Ads::ApplicationAdsData::Data();
    EXPECT_EQ(ads.unityads_RewardId, "remoteReward");
    EXPECT_EQ(ads.unityads_bannerId, "banner");
}

TEST_F(ServicesTest, EveryAdShownIsReportedWithItsSegmentsEscaped) {
    // The id holds a space, a slash and a question mark. Unescaped, the slash would split it into
    // two path segments and the question mark would start a query.
    service.SetConnectionAnswer({200, R"({"connectionId": "a b/c?", "gameData": {}})"});
    Start();
    struct Case {
        const char* adId;
        const char* adIdentifier;
        const char* target; // none: nothing is sent
    };
    const Case cases[] = {
        {"Android_ads-record-1", "banner", "/api/public/viewad/a%20b%2Fc%3F/Android_ads-record-1/banner"},
        {"ads-record-1", "rewarded", "/api/public/viewad/a%20b%2Fc%3F/ads-record-1/rewarded"},
        {"Android_x", "", nullptr},
        {"", "interstitial", nullptr},
    };
    for (const Case& c : cases) {
        // The service keeps the requests of earlier cases, so a case is judged by the growth of
        // the list. A case without a target must leave it as long as it was.
        const std::size_t before = service.RequestsTo("viewad").size();
        Ads::AdsManager::SendAdViewToWebservice(c.adId, c.adIdentifier);
        ASSERT_TRUE(SettleExchanges());
        const auto views = service.RequestsTo("viewad");
        if (!c.target) {
            EXPECT_EQ(views.size(), before) << c.adId << "/" << c.adIdentifier;
            continue;
        }
        ASSERT_EQ(views.size(), before + 1);
        EXPECT_EQ(views.back().method, "GET");
        EXPECT_EQ(views.back().target, c.target);
    }
}

TEST_F(ServicesTest, AnIntervalBelowTheFloorIsRaisedToIt) {
    // Changed on the loaded component before the start, so that the manager already has the low
    // interval when it plans its first ping.
    Platform::Resources::Load<ServicesManager>("components/ServicesManager")->pingInterval = 1;
    Start();
    const double connectedAt = Platform::Time::RealtimeSinceStartup();
    ASSERT_TRUE(StepUntil([&] { return !service.RequestsTo("/ping").empty(); }, 15.0));
    // The first ping may come later than the floor but not sooner; the small allowance covers
    // rounding in the subtraction of two clock readings.
    EXPECT_GE(Platform::Time::RealtimeSinceStartup() - connectedAt,
              ServicesManager::kMinimumPingInterval - 1e-6);
}
