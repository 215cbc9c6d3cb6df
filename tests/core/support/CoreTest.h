#pragma once
// A fresh application per test: its own context, a quiet console, an empty data folder, the core's
// types, and a headless host over one of the fixture content folders under tests/data/core.

#include "../../platform/files/TempFolder.h"
#include "TestComponents.h"

#include "core/application/CoreSetup.h"
#include "core/serialization/SerializationComponent.h"
#include "platform/context/Context.h"
#include "platform/device/Device.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Fernix::Testing {

inline std::filesystem::path ContentOf(const std::string& fixture) {
    return std::filesystem::path(FERNIX_TEST_DATA_DIR) / "core" / fixture;
}

// The current context's device: the test's data folder, a fixed product name, no internet.
inline void PrepareContext(const std::filesystem::path& dataFolder) {
    Platform::Log::SetConsoleEnabled(false);
    Platform::DeviceSettings& device = Platform::Device::Settings();
    device.dataPath = dataFolder.string();
    device.productName = "CoreTest";
    device.reachability = Platform::InternetReachability::NotReachable;
    Core::RegisterCoreTypes();
    RegisterTestTypes();
}

// A host over the fixture with the start-up hooks registered in the current context.
inline std::unique_ptr<Platform::HeadlessHost> MakeHeadlessHost(const std::string& fixture) {
    Core::RegisterStartupHooks();
    Platform::HostOptions options;
    options.contentDir = ContentOf(fixture);
    return std::make_unique<Platform::HeadlessHost>(options);
}

// Runs the host, then waits until the saves that time brought are on disk and reported.
inline void RunAndSave(Platform::HeadlessHost& host, double seconds) {
    host.RunSeconds(seconds);
    Serialization::SerializationComponent::Instance()->WaitForWrites();
}

// A further, started run of the application in a context of its own (a restart, for example).
struct FreshRun {
    FreshRun(const std::filesystem::path& dataFolder, const std::string& fixture) {
        PrepareContext(dataFolder);
        host = MakeHeadlessHost(fixture);
        host->Start();
    }
    Platform::Context context;
    Platform::LogCapture log;
    std::unique_ptr<Platform::HeadlessHost> host;
};

class CoreTest : public ::testing::Test {
protected:
    CoreTest() {
        PrepareContext(data.Path());
        SetJournal(&journal);
    }
    ~CoreTest() override { SetJournal(nullptr); }

    // A host over the fixture; Start has not run yet.
    Platform::HeadlessHost& MakeHost(const std::string& fixture) {
        host = MakeHeadlessHost(fixture);
        return *host;
    }
    Platform::HeadlessHost& StartHost(const std::string& fixture) {
        MakeHost(fixture).Start();
        return *host;
    }

    std::filesystem::path SaveFile() const { return data.Path() / "Fernix_Data" / "CoreTest.data"; }
    std::string SavePath() const { return SaveFile().string(); }

    Platform::Testing::TempFolder data;
    Journal journal; // outlives the context, whose teardown may still note things
    Platform::Context context;
    Platform::LogCapture log;
    std::unique_ptr<Platform::HeadlessHost> host;
};

} // namespace Fernix::Testing
