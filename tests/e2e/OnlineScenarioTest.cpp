// The shipped game online, against the web service it starts for itself: it connects, its device
// is stored, it pings every minute of real time while paused too, each ad shown is recorded, and a
// remote event switched on in the service's data dresses the plaza at the next start.

#include "../services/support/Exchanges.h"
#include "../skatepark/support/SkateparkRun.h"

#include "GameService.h"
#include "ads/AdsManager.h"
#include "ads/ApplicationAdsData.h"
#include "ads/UnityAdPlacements.h"
#include "core/timekeeping/TimeManager.h"
#include "platform/render/Renderer.h"
#include "services/EventEnabler.h"
#include "services/ServicesManager.h"
#include "webservice/EmbeddedService.h"
#include "webservice/storage/SqlDatabase.h"
#include "webservice/storage/Store.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

using namespace Fernix;
using namespace Skatepark::Testing;
using Fernix::Testing::SettleExchanges;
using Services::ServicesManager;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

// Runs the game together with its embedded web service and checks both ends: what the game shows
// and logs, and what the service has stored. StartGame brings up both over the test's folder, so a
// second start in one test finds what the first left there. Step alternates a frame with the
// exchanges it caused, which keeps timing repeatable. Query and SwitchOn go past the game and open
// the SQLite file directly.
class OnlineScenarioTest : public ::testing::Test {
protected:
    // A start of the game over the test's data folder, online as the game makes itself.
    std::unique_ptr<SkateparkRun> StartGame() {
        // An earlier service is released before the new one starts, as both would work on the same
        // database file.
        service.reset();
        auto run = std::make_unique<SkateparkRun>(
            data.Path(), [this] { service = Skatepark::UseGameService(std::nullopt, FERNIX_CONTENT_DIR); });
        // The callback has run by the time the SkateparkRun is built, so a null service here means
        // the game was started without one.
        EXPECT_NE(service, nullptr);
        // Waits for the requests of the start to be answered, so that callers can read the
        // connection ID and the active events straight away.
        EXPECT_TRUE(SettleExchanges());
        return run;
    }
    // Frames in lock step with the exchanges: each frame's requests are answered before the next.
    static void Step(SkateparkRun& run) {
        run.host->RunFrame();
        // A failed ASSERT returns from Step alone, not from the test that called it.
        ASSERT_TRUE(SettleExchanges());
    }

    // The service's own data, read as its engine stores it.
    std::vector<WebService::SqlRow> Query(const char* sql, const std::string& parameter) const {
        const auto database = WebService::OpenDatabase("sqlite:" + DatabaseFile());
        // Named so that it lives through the call: the span passed to Run only points at it. The
        // value is bound to $1 and not pasted into the SQL.
        const WebService::SqlValue value = parameter;
        return database->Run({9001, sql}, std::span(&value, 1));
    }
    void SwitchOn(const std::string& event) const {
        const auto database = WebService::OpenDatabase("sqlite:" + DatabaseFile());
        // The event is filed under "skatepark", the same game id that the game's connection is
        // stored with; under another id the game would not be offered it.
        ASSERT_TRUE(
            WebService::Store(*database).CreateEvent("skatepark", {event, true, std::nullopt, std::nullopt}));
    }
    // Has to name the file the service itself writes, or Query and SwitchOn would work on a
    // different database.
    std::string DatabaseFile() const { return (data.Path() / "Fernix_Data" / "webservice.db").string(); }

    static Platform::GameObject& Decoration() {
        // The argument true includes inactive objects. It is needed because the decoration is
        // switched off until the winter event is active.
        for (auto* enabler : Platform::GameObject::FindObjectsOfType<Services::EventEnabler>(true))
            if (enabler->GetGameObject()->Name() == "Winter Decoration") return *enabler->GetGameObject();
        throw std::runtime_error("the plaza has no winter decoration");
    }
    static std::string WallMaterial() {
        return Platform::GameObject::Find("Supermarket")
            ->GetComponent<Platform::Renderer>()
            ->SharedMaterial()
            ->Name();
    }

    // Declared before the service and therefore destroyed after it, so the folder is still there
    // while the service shuts down.
    Fernix::Platform::Testing::TempFolder data;
    std::unique_ptr<WebService::EmbeddedService> service; // outlives each run's exchanges
};

int Pongs(const SkateparkRun& run) {
    int count = 0;
    // Each matching Info line adds one, as the bool converts to 1. Replies logged at another level
    // do not count as pongs.
    for (const Platform::LogLine& line : run.log.Lines())
        count += line.level == Platform::LogLevel::Info &&
                 line.text.find("/ping]] Request Response: ") != std::string::npos;
    return count;
}

} // namespace

TEST_F(OnlineScenarioTest, TheGameConnectsReportsItsDeviceAndPingsEveryMinuteAlsoWhilePaused) {
    auto run = StartGame();
    ASSERT_TRUE(ServicesManager::ConnectionID());
    const std::string id = *ServicesManager::ConnectionID();
    // The outer matcher demands exactly one row for this connection, the inner one its columns in
    // the order of the SELECT.
    EXPECT_THAT(
        Query("SELECT game_id, operating_system, memory, unique_id FROM connections WHERE connection_id = $1",
              id),
        ElementsAre(ElementsAre("skatepark", Platform::Device::OperatingSystem(),
                                std::to_string(Platform::Device::SystemMemoryMegabytes()),
                                Platform::Device::UniqueIdentifier())));
    EXPECT_TRUE(Timekeeping::TimeManager::ValidTime())
        << "the date from the game's own service, without internet";

    const double connectedAt = Platform::Time::RealtimeSinceStartup();
    // Stops scaled time, so pings that still arrive must be timed by the real clock.
    Platform::Time::SetTimeScale(0.0f);
    std::vector<double> pongs;
    // 125 s leaves room for the pings at 60 s and 120 s and ends well before a third at 180 s.
    while (Platform::Time::RealtimeSinceStartup() - connectedAt < 125.0) {
        Step(*run);
        if (Pongs(*run) > static_cast<int>(pongs.size()))
            pongs.push_back(Platform::Time::RealtimeSinceStartup() - connectedAt);
    }
    ASSERT_EQ(pongs.size(), 2u);
    EXPECT_NEAR(pongs[0], 60.0, 0.05);
    EXPECT_NEAR(pongs[1], 120.0, 0.05);
    // Covers the log of the whole run, start included: a single warning or error anywhere fails
    // the test.
    for (const Platform::LogLine& line : run->log.Lines())
        EXPECT_EQ(line.level, Platform::LogLevel::Info) << line.text;
}

TEST_F(OnlineScenarioTest, EachAdShownIsRecordedWithItsPlacement) {
    auto run = StartGame();
    Ads::AdsManager& ads = *Ads::AdsManager::Instance();
    ads.bannerUnityAd->Display();
    ads.interstitialUnityAd->Display();
    ads.rewardedUnityAd->Display(nullptr, nullptr, nullptr);
    ASSERT_TRUE(SettleExchanges());
    const std::string adId = Ads::ApplicationAdsData::Data()->unityAdsId;
    // Banner and interstitial are stored with "Android_" before the ads id, the rewarded ad with
    // the bare id. The query sets no order, hence the unordered match.
    EXPECT_THAT(Query("SELECT ad_id, ad_identifier FROM ad_views WHERE connection_id = $1",
                      *ServicesManager::ConnectionID()),
                UnorderedElementsAre(ElementsAre("Android_" + adId, "banner"),
                                     ElementsAre("Android_" + adId, "interstitial"),
                                     ElementsAre(adId, "rewarded")));
}

TEST_F(OnlineScenarioTest, AWinterEventSwitchedOnInTheServiceDressesThePlazaAtTheNextStart) {
    {
        auto run = StartGame();
        EXPECT_FALSE(Decoration().ActiveSelf());
        EXPECT_EQ(WallMaterial(), "PlazaShop");
    }
    // The order matters: the block above has ended the first run, then the service lets go of the
    // database, and only then is the event written for the next start to read.
    service.reset();
    SwitchOn("winter");
    auto run = StartGame();
    EXPECT_THAT(ServicesManager::ActiveEvents(), ElementsAre("winter"));
    EXPECT_TRUE(Decoration().ActiveSelf());
    EXPECT_EQ(WallMaterial(), "WinterWall");
}
