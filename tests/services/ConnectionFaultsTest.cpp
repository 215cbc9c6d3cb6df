// A service that fails the connection in each way it can: the game plays on at its own pace,
// unconnected, with one error line, and quits at once even while a request is under way.

#include "support/ServicesTest.h"

#include "services/ServicesManager.h"

#include <memory>

using namespace Fernix;
using namespace Fernix::Testing;
using Services::ServicesManager;

namespace {

// Runs the whole game against a connection that fails and checks what is left: no connection id,
// no events, no follow-up requests and a single error. Prepare() turns a Fault into a service
// address, and the parameterised test starts the game on it and looks for the error text paired
// with that fault. The last test stands apart and builds its own run, since it has to destroy the
// game while the service is still alive.
enum class Fault { NoAnswer, SlowAnswer, ServerError, Garbage, HangUp };

struct FaultCase {
    const char* name;
    Fault fault;
    const char* errorLine; // a part of the one error line
};

class ConnectionFaultsTest : public ServicesTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    // Short, so that the request held in the SlowAnswer case fails by timeout soon after the
    // frames have been checked.
    ConnectionFaultsTest() { WebserviceClient::Settings().timeout = std::chrono::milliseconds(300); }

    // The address of the failing service, prepared.
    std::string Prepare(Fault fault) {
        switch (fault) {
        case Fault::NoAnswer:
            return "http://127.0.0.1:" + std::to_string(closed.Port()) + "/api/";
        case Fault::SlowAnswer:
            service.HoldConnection();
            break;
        case Fault::ServerError:
            service.SetConnectionAnswer({500, "Internal error"});
            break;
        case Fault::Garbage:
            // The status is 200, so the request itself succeeds and the fault shows up later, when
            // the manager finds no connection in the reply. That is why this case expects a line
            // from ServicesManager and not a failed request.
            service.SetConnectionAnswer({200, "\x01{{garbage"});
            break;
        case Fault::HangUp:
            return hangUp.ApiUrl();
        }
        return service.ApiUrl();
    }

    Platform::Testing::ClosedPort closed;
    HangUpServer hangUp;
};

} // namespace

TEST_P(ConnectionFaultsTest, TheGamePlaysOnUnconnectedWithOneErrorLine) {
    // The address has to be set before the start, because starting the game sends the connection
    // request.
    WebserviceClient::UseService(Prepare(GetParam().fault));
    run.StartAndReady();
    // Frames go on while the service holds the request: the main thread never waits for it.
    if (GetParam().fault == Fault::SlowAnswer) {
        // Waiting until the service holds the request makes sure that the frames below run against
        // a pending one, not ahead of it.
        while (!service.Holding())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        run.host->RunFrames(400);
        EXPECT_TRUE(service.Holding()) << "the frames waited for the service";
    }
    ASSERT_TRUE(SettleExchanges());
    // StepUntil() is meant to run out here: 25 s leave room for two pings at a ten second
    // interval, so a ping sent without a connection would show in the checks below.
    EXPECT_FALSE(StepUntil([] { return ServicesManager::GameData() != nullptr; }, 25.0));
    EXPECT_EQ(ServicesManager::ConnectionID(), std::nullopt);
    EXPECT_TRUE(ServicesManager::ActiveEvents().empty());
    EXPECT_TRUE(service.RequestsTo("/ping").empty());
    EXPECT_TRUE(service.RequestsTo("/device").empty());
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_TRUE(run.log.Contains(Platform::LogLevel::Error, GetParam().errorLine)) << GetParam().errorLine;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ConnectionFaultsTest,
    ::testing::Values(FaultCase{"NoAnswer", Fault::NoAnswer, "public/connection/new]] Request failed: "},
                      FaultCase{"SlowAnswer", Fault::SlowAnswer, "public/connection/new]] Request failed: "},
                      FaultCase{"ServerError", Fault::ServerError,
                                "public/connection/new]] Request Response: Internal error"},
                      FaultCase{"Garbage", Fault::Garbage, "[ServicesManager] The connection reply lacks"},
                      FaultCase{"HangUp", Fault::HangUp, "public/connection/new]] Request failed: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConnectionAtQuit, QuittingEndsARequestTheServiceStillHolds) {
    FakeService service;
    service.HoldConnection();
    Platform::Testing::TempFolder data;
    // On the heap, so that the test can destroy the run itself while the service, a local declared
    // earlier, still holds the request.
    auto run =
        std::make_unique<AppRun>(data.Path(), FERNIX_SERVICES_TEST_CONTENT, &Services::RegisterServicesTypes);
    WebserviceClient::UseService(service.ApiUrl());
    // Far longer than the test should take, so a quit that waited for the request could not pass
    // by way of a quick timeout.
    WebserviceClient::Settings().timeout = std::chrono::seconds(60);
    run->StartAndReady();
    while (!service.Holding())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    run->host->Quit();
    run.reset();
    EXPECT_TRUE(service.Holding()) << "the game waited for the answer before it quit";
}
