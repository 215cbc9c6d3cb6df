// Timed events and conditional waits on the game clock, and the network date.

#include "../platform/http/LoopbackServer.h"
#include "support/CoreTest.h"

#include "core/serialization/SerializationComponent.h"
#include "core/timekeeping/DateTimeHelper.h"
#include "core/timekeeping/TimeManager.h"
#include "platform/content/Resources.h"
#include "platform/loop/Time.h"
#include "platform/threading/BackgroundWorkers.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using namespace Fernix;
using namespace Fernix::Testing;
using Platform::DateTime;
using ::testing::ElementsAre;
using Timekeeping::TimedEvent;
using Timekeeping::TimeManager;

namespace {

// Drives TimeManager::Update by hand, so game time moves only when a test says so. Events are made
// through static TimeManager calls that take no instance, yet they fire from the manager held
// here.
class TimedEventTest : public CoreTest {
protected:
    // One per-frame pass at the given game time.
    void PassAt(double gameTime) {
        // The clock is set before Update because the pass judges what is due by it. Calling PassAt
        // twice with one time gives a second pass at an unchanged clock.
        Platform::TheTimeState().gameTime = gameTime;
        manager->Update();
    }
    // The text is copied into the callback, but the journal is reached through this, so a callback
    // must not run after the fixture is gone. The order of journal entries is the order of firing.
    Callback<> Note(const std::string& what) {
        return [this, what] { journal.push_back(what); };
    }
    TimeManager* manager = Platform::Asset::Create<TimeManager>();
};

} // namespace

TEST_F(TimedEventTest, AnEventFiresOnceInTheFirstPassAtOrAfterItsDueTime) {
    PassAt(10.0);
    // Due at 10.0 + 0.5 = 10.5: the pass at 10.49 leaves it waiting, the one at 10.5 fires it
    // because the bound is inclusive, and the one at 11.0 finds nothing left.
    const TimedEvent event = TimeManager::SetTimedEvent(0.5f, Note("fired"));
    EXPECT_EQ(event.StartTime(), 10.0f);
    PassAt(10.49);
    EXPECT_TRUE(journal.empty());
    PassAt(10.5);
    PassAt(11.0);
    EXPECT_THAT(journal, ElementsAre("fired"));
}

TEST_F(TimedEventTest, ACancelInsideThePassSparesAnEventAlreadyDueButStopsALaterOne) {
    PassAt(1.0);
    // A's callback needs handles that exist only after A is registered, so it captures these by
    // reference; both are filled before the first pass can run it.
    std::optional<TimedEvent> dueToo, later;
    TimeManager::SetTimedEvent(0.0f, Note("A") + Callback<>([&] {
                                         dueToo->Cancel();
                                         later->Cancel();
                                     }));
    dueToo = TimeManager::SetTimedEvent(0.0f, Note("B"));
    later = TimeManager::SetTimedEvent(1.0f, Note("C"));
    // A and B are both due at 1.0, so B still runs after its cancel. C is due at 2.0, and without
    // the cancel the pass at 5.0 would note it.
    PassAt(1.0);
    PassAt(5.0);
    EXPECT_THAT(journal, ElementsAre("A", "B"));
}

TEST_F(TimedEventTest, EventsMadeDuringAPassAreFirstExaminedInTheNext) {
    PassAt(2.0);
    // Constructing a TimedEvent registers it by itself; the temporary dies at once and the event
    // still fires.
    TimedEvent(0.0f, [this] {
        journal.push_back("outer");
        // Due at 2.0, the very time of the running pass, yet it waits for the next one. An event
        // that re-arms itself with no delay therefore cannot keep a pass from ending.
        TimeManager::SetTimedEvent(0.0f, Note("inner"));
    });
    TimeManager::SetTimedEvent(0.0f, nullptr); // no callback: simply removed when due
    PassAt(2.0);
    EXPECT_THAT(journal, ElementsAre("outer"));
    PassAt(2.0);
    EXPECT_THAT(journal, ElementsAre("outer", "inner"));
}

TEST_F(TimedEventTest, AFailingCallbackEndsThePassAndIsNotCalledAgain) {
    PassAt(0.0);
    TimeManager::SetTimedEvent(0.0f, [this]() -> void {
        journal.push_back("boom");
        throw std::runtime_error("boom");
    });
    TimeManager::SetTimedEvent(0.0f, Note("next"));
    // The exception leaves Update before "next" is reached. The following pass at the same time
    // runs "next" alone, so the failing event is gone although its callback did not finish.
    EXPECT_THROW(PassAt(0.0), std::runtime_error);
    EXPECT_THAT(journal, ElementsAre("boom"));
    PassAt(0.0);
    EXPECT_THAT(journal, ElementsAre("boom", "next"));
}

TEST_F(TimedEventTest, WaitsArePolledEachPassNewestFirstAndRunOnce) {
    bool open = false;
    TimeManager::WaitUntil([] { return true; }, Note("older"));
    // The gate is captured by reference, so the later change to open is seen when the condition is
    // polled again.
    TimeManager::WaitUntil([&open] { return open; }, Note("gated"));
    TimeManager::WaitUntil([] { return true; },
                           [this] {
                               journal.push_back("newest");
                               TimeManager::WaitUntil([] { return true; }, Note("added"));
                           });
    // First pass: "newest" runs and adds a wait, "gated" is polled and stays, "older" runs. In the
    // second, "added" is newer than "gated" and goes first; the third finds no waits.
    PassAt(0.0);
    EXPECT_THAT(journal, ElementsAre("newest", "older"));
    open = true;
    PassAt(0.0);
    PassAt(0.0);
    EXPECT_THAT(journal, ElementsAre("newest", "older", "added", "gated"));
}

namespace {

// An empty header means the server sends no date at all, which differs from sending text that is
// no date.
struct DateCase {
    std::optional<std::string> header;
    bool valid;
};

// The time fixture's TimeManager asks a loopback server, which answers with the case's header.
class NetworkDateTest : public CoreTest, public ::testing::WithParamInterface<DateCase> {
protected:
    NetworkDateTest() {
        Platform::Device::Settings().reachability =
            Platform::InternetReachability::ReachableViaLocalAreaNetwork;
    }

    void Serve(std::optional<std::string> date) {
        // The handler runs on a server thread while the test reads the count, hence the atomic.
        // The date is captured by value because the parameter is gone once Serve returns.
        server.Server().Get("/", [this, date](const httplib::Request&, httplib::Response& response) {
            ++requests;
            if (date) response.set_header("date", *date);
            response.set_content("front page", "text/html");
        });
        server.Start();
    }
    // Order matters: the content root must be set before the load, and the address must be in the
    // component before Start lets it ask.
    void StartAsking(const std::string& url) {
        Platform::HeadlessHost& made = MakeHost("time");
        Platform::Resources::SetRoot(ContentOf("time"));
        Platform::Resources::Load<TimeManager>("components/TimeManager")->requestUri = url;
        made.Start();
    }
    // Frames until the exchange is over, then one more for the routine that polls it.
    void RunUntilAnswered() {
        // The body runs once before the worker count is looked at, since no request exists until a
        // frame has started it. The deadline turns a stuck exchange into failed expectations
        // instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            host->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (Platform::BackgroundWorkers::RunningCount() > 0 &&
                 std::chrono::steady_clock::now() < deadline);
        host->RunFrame();
    }
    // No record under the key counts as no startups; a record of another class throws
    // std::bad_cast and fails the test.
    std::vector<DateTime> Startups() const {
        const auto& store = *Serialization::SerializationComponent::Data();
        const auto it = store.find("Fernix.Timekeeping.TimeManager");
        if (it == store.end()) return {};
        return dynamic_cast<const Timekeeping::TimeManagerData&>(*it->second).appStartups;
    }

    Platform::Testing::LoopbackServer server;
    std::atomic<int> requests{0};
};

// Converted to local time because that is the kind the manager hands out, so the expectations hold
// in any time zone.
const DateTime Sent = DateTime(2026, 12, 18, 1, 30, 0, 0, Platform::DateTimeKind::Utc).ToLocalTime();

} // namespace

TEST_P(NetworkDateTest, TheDateHeaderIsTakenInEveryHttpDateFormAndNothingElseIs) {
    Serve(GetParam().header);
    StartAsking(server.Url("/"));
    RunUntilAnswered();

    EXPECT_EQ(requests.load(), 1);
    EXPECT_EQ(TimeManager::ValidTime(), GetParam().valid);
    // A missing or unreadable header leaves the date unset without an error line; only a failed
    // exchange is logged.
    EXPECT_FALSE(log.Contains("Timemanager Error"));
    if (GetParam().valid) {
        EXPECT_EQ(TimeManager::ReceivedDate(), Sent);
        EXPECT_EQ(TimeManager::ReceivedDate().Kind(), Platform::DateTimeKind::Local);
        EXPECT_THAT(Startups(), ElementsAre(Sent));
    } else {
        EXPECT_TRUE(Startups().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Headers, NetworkDateTest,
                         ::testing::Values(DateCase{"Fri, 18 Dec 2026 01:30:00 GMT", true},
                                           DateCase{"Friday, 18-Dec-26 01:30:00 GMT", true},
                                           DateCase{"Fri Dec 18 01:30:00 2026", true},
                                           DateCase{std::nullopt, false}, DateCase{"yesterday", false}));

TEST_F(NetworkDateTest, TheCurrentDateIsTheReceivedOneAdvancedByTheRealTimeSinceItArrived) {
    EXPECT_EQ(TimeManager::GetCurrentDate(), DateTime::MinValue());
    Serve("Fri, 18 Dec 2026 01:30:00 GMT");
    StartAsking(server.Url("/"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Stops in the very frame the date arrives. RunUntilAnswered would add a frame, and the date
    // would already have moved past Sent.
    while (!TimeManager::ValidTime() && std::chrono::steady_clock::now() < deadline)
        host->RunFrame();
    ASSERT_TRUE(TimeManager::ValidTime());
    EXPECT_EQ(TimeManager::GetCurrentDate(), Sent) << "in the frame in which it arrived";
    Platform::Time::SetTimeScale(0.0f); // the game clock stands still; real time does not
    host->RunFrames(80);
    // 80 frames make exactly one second of real time, 0.0125 s each, although the time scale is
    // zero.
    EXPECT_EQ(TimeManager::GetCurrentDate(), Sent.AddSeconds(1.0));
    EXPECT_EQ(TimeManager::GetCurrentUnixTime(),
              Timekeeping::Extensions::DateTimeHelper::ToUnixTimestamp(Sent.AddSeconds(1.0)));
}

TEST_F(NetworkDateTest, AnUnreachableServerIsLoggedOnceAndLeavesTheDateUnset) {
    Platform::Testing::ClosedPort closed;
    StartAsking("http://127.0.0.1:" + std::to_string(closed.Port()) + "/");
    RunUntilAnswered();
    EXPECT_TRUE(log.Contains("Timemanager Error: "));
    // Searching again from one past the first hit must find nothing, which proves a single line.
    EXPECT_EQ(log.IndexOf("Timemanager Error: ", log.IndexOf("Timemanager Error: ") + 1), -1);
    EXPECT_FALSE(TimeManager::ValidTime());
    EXPECT_TRUE(Startups().empty());
}

TEST_F(NetworkDateTest, WithoutInternetNoRequestIsMade) {
    Platform::Device::Settings().reachability = Platform::InternetReachability::NotReachable;
    Serve("Fri, 18 Dec 2026 01:30:00 GMT");
    StartAsking(server.Url("/"));
    // There is no exchange to wait for, so a fixed number of frames gives a request the chance to
    // appear.
    host->RunFrames(10);
    EXPECT_FALSE(TimeManager::TimeAvailible());
    EXPECT_EQ(requests.load(), 0);
    EXPECT_FALSE(TimeManager::ValidTime());
    EXPECT_TRUE(Startups().empty());
}

TEST_F(NetworkDateTest, TheGamesOwnServiceOnThisMachineGivesTheDateWithoutInternet) {
    Platform::Device::Settings().reachability = Platform::InternetReachability::NotReachable;
    Serve("Fri, 18 Dec 2026 01:30:00 GMT");
    // This source wins over the address StartAsking puts in the component: the one request reaches
    // the loopback server. It is set before the host starts asking.
    TimeManager::SetDateSource(server.Url("/"));
    StartAsking("https://www.debian.org/");
    RunUntilAnswered();
    EXPECT_EQ(requests.load(), 1);
    EXPECT_TRUE(TimeManager::ValidTime());
    EXPECT_EQ(TimeManager::ReceivedDate(), Sent);
}
