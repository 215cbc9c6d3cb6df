#pragma once
// A fresh application per test over a content folder (a fixture under tests/gameplay/fixtures, or the
// game's own content), with the core's and the gameplay library's types, an empty data folder and a
// quiet console; the application is started and run until the game is ready.

#include "../../platform/files/TempFolder.h"

#include "core/application/CoreSetup.h"
#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "gameplay/GameplaySetup.h"
#include "platform/context/Context.h"
#include "platform/device/Device.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace Fernix::Testing {

inline std::filesystem::path GameplayFixture(const std::string& name) {
    return std::filesystem::path(FERNIX_GAMEPLAY_FIXTURES) / name;
}

// One run of the application in a context of its own.
struct GameplayRun {
    // beforeReady runs after the start-up hooks and before the first frame.
    GameplayRun(const std::filesystem::path& dataFolder, const std::filesystem::path& content,
                const std::function<void()>& beforeReady = {}) {
        Platform::Log::SetConsoleEnabled(false);
        Platform::DeviceSettings& device = Platform::Device::Settings();
        device.dataPath = dataFolder.string();
        device.productName = "GameplayTest";
        device.reachability = Platform::InternetReachability::NotReachable;
        Core::RegisterCoreTypes();
        Core::RegisterGameplayTypes();
        Core::RegisterStartupHooks();
        Platform::HostOptions options;
        options.contentDir = content;
        host = std::make_unique<Platform::HeadlessHost>(options);
        host->Start();
        if (beforeReady) beforeReady();
        for (int frame = 0; !Core::GameManager::GameAlive(); ++frame) {
            if (frame == 100) throw std::runtime_error("The game did not become ready");
            host->RunFrame();
        }
    }
    Core::GameplayObject& Game() const { return *Core::GameManager::GetGameplayObject(); }

    Platform::Context context;
    Platform::LogCapture log;
    std::unique_ptr<Platform::HeadlessHost> host;
};

} // namespace Fernix::Testing

namespace Fernix::Testing {

// A test over the "modules" fixture: the endless gameplay object with the score, timer and stage
// modules (the timer without its once-per-second drive) and the save-data component.
class ModulesTest : public ::testing::Test {
protected:
    ModulesTest() { Start(); }

    void Start(const std::function<void()>& beforeReady = {}) {
        run.reset();
        run.emplace(data.Path(), GameplayFixture("modules"), beforeReady);
    }
    // Quits (the final save) and starts again on the same data folder.
    void Restart() {
        run->host->Quit();
        Start();
    }
    Core::GameplayObject& Game() const { return run->Game(); }
    void Frames(int count) { run->host->RunFrames(count); }
    // Declared over, and the game-over work done.
    void EndInGameOver() {
        Game().CallGameOver();
        Frames(1);
    }

    Platform::Testing::TempFolder data;
    std::optional<GameplayRun> run;
};

} // namespace Fernix::Testing
