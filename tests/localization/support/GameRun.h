#pragma once
// The game's own content started in a headless host, in a fresh context with a quiet console, an empty
// data folder, a chosen device language and no internet. The localization and audio tests use it to
// check the shipped content and the components in their real place in the component list.

#include "audio/AudioSetup.h"
#include "core/application/CoreSetup.h"
#include "core/application/GameManager.h"
#include "localization/LocalizationSetup.h"
#include "platform/context/Context.h"
#include "platform/device/Device.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"

#include <filesystem>
#include <memory>

namespace Fernix::Testing {

inline void RegisterGameTypes() {
    Core::RegisterCoreTypes();
    Localization::RegisterLocalizationTypes();
    Audio::RegisterAudioComponentTypes();
}

class GameRun {
public:
    GameRun(const std::filesystem::path& dataFolder, Platform::SystemLanguage language) {
        Platform::Log::SetConsoleEnabled(false);
        Platform::DeviceSettings& device = Platform::Device::Settings();
        device.dataPath = dataFolder.string();
        device.language = language;
        device.reachability = Platform::InternetReachability::NotReachable;
        RegisterGameTypes();
        Core::RegisterStartupHooks();
        Platform::HostOptions options;
        options.contentDir = FERNIX_CONTENT_DIR;
        host = std::make_unique<Platform::HeadlessHost>(options);
        host->Start();
    }
    ~GameRun() { host->Quit(); }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Until the gameplay scene has loaded and every component is ready; false if that never happens.
    bool RunUntilReady() {
        for (int frame = 0; frame < 100 && !Core::GameManager::GameAlive(); ++frame)
            host->RunFrame();
        return Core::GameManager::GameAlive();
    }

    Platform::Context context;
    Platform::LogCapture log;
    std::unique_ptr<Platform::HeadlessHost> host;
};

} // namespace Fernix::Testing
