#pragma once
// An application of the save store, the clock, the ads manager and the services manager (pinging
// every 10 s), over a scene of event-driven scenery, talking to a fake service. Frames run in lock
// step with the exchanges: each frame's exchanges end, and their results reach the main thread,
// before the next frame, so the clocks tell exactly when a request went out.

#include "../../economy/support/AppRun.h"
#include "Exchanges.h"
#include "FakeService.h"

#include "platform/loop/Time.h"
#include "services/ServicesSetup.h"
#include "services/WebserviceClient.h"

#include <gtest/gtest.h>

#include <functional>

namespace Fernix::Testing {

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() {
        Platform::DeviceSettings& device = Platform::Device::Settings();
        device.operatingSystem = "TestOS 1.0";
        device.memoryMegabytes = 2048;
        device.uniqueIdentifier = "device-42";
        WebserviceClient::Settings().timeout = std::chrono::milliseconds(2000);
    }

    // Start-up against the fake service (or the address given), up to the settled connection.
    void Start(const std::string& apiUrl = {}) {
        WebserviceClient::UseService(apiUrl.empty() ? service.ApiUrl() : apiUrl);
        run.StartAndReady();
        ASSERT_TRUE(SettleExchanges());
    }
    void Step() {
        run.host->RunFrame();
        ASSERT_TRUE(SettleExchanges());
    }
    // Lock-step frames until `done` (checked after each) or `seconds` of real time; false when not done.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        const double end = Platform::Time::RealtimeSinceStartup() + seconds;
        while (Platform::Time::RealtimeSinceStartup() < end) {
            Step();
            if (done()) return true;
        }
        return false;
    }
    int ErrorCount() const {
        int errors = 0;
        for (const Platform::LogLine& line : run.log.Lines())
            errors += line.level != Platform::LogLevel::Info;
        return errors;
    }

    FakeService service; // outlives the application, whose shut-down ends the exchanges
    Platform::Testing::TempFolder data;
    AppRun run{data.Path(), FERNIX_SERVICES_TEST_CONTENT, &Services::RegisterServicesTypes};
};

} // namespace Fernix::Testing
