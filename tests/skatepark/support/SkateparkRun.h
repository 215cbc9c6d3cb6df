#pragma once
// The game as it ships, wired as the game wires itself, started in a headless host over its own
// content, in a fresh context with an empty data folder (or a given one, as a restart finds it), a
// quiet console and no internet, and run until the game is ready. The game's tests and the
// end-to-end scenarios play on it.

#include "../../platform/files/TempFolder.h"

#include "GameSetup.h"
#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/content/Resources.h"
#include "platform/context/Context.h"
#include "platform/device/Device.h"
#include "platform/host/HeadlessHost.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "skatepark/board/SkateboardController.h"
#include "skatepark/board/SkateboardMovement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Skatepark::Testing {

class SkateparkRun {
public:
    // afterStart runs once the host has started, before the first frame, as a script starts in the game.
    explicit SkateparkRun(std::optional<std::uint32_t> seed = std::nullopt,
                          const std::function<void()>& afterStart = {})
        : m_ownData(std::make_unique<Fernix::Platform::Testing::TempFolder>()) {
        Start(m_ownData->Path(), seed, afterStart);
    }
    // Over a data folder that outlives the run. Runs one after the other over one folder live nested,
    // the newest destroyed first, each after the one before has quit.
    explicit SkateparkRun(const std::filesystem::path& dataFolder) { Start(dataFolder, std::nullopt, {}); }
    // beforeStart runs in the run's context once the game is wired and the content is in reach,
    // before the host starts: the place to change the shipped assets or the device settings for
    // this run (and where the game points itself at its web service).
    SkateparkRun(const std::filesystem::path& dataFolder, const std::function<void()>& beforeStart) {
        Start(dataFolder, std::nullopt, {}, beforeStart);
    }
    ~SkateparkRun() {
        if (!host->HasQuit()) host->Quit();
    }
    SkateparkRun(const SkateparkRun&) = delete;
    SkateparkRun& operator=(const SkateparkRun&) = delete;

    Fernix::Core::GameplayObject& Game() const { return *Fernix::Core::GameManager::GetGameplayObject(); }
    SkateboardMovement& Movement() const {
        return *Fernix::Platform::GameObject::FindObjectOfType<SkateboardMovement>();
    }
    SkateboardController& Controller() const {
        return *Fernix::Platform::GameObject::FindObjectOfType<SkateboardController>(true);
    }
    Fernix::Platform::Transform& Board() const { return *Movement().skateBoard; }

    void Frames(int count) { host->RunFrames(count); }
    void Seconds(double seconds) { host->RunSeconds(seconds); }
    // Frames until `done` holds (checked after each frame); false when it did not within the time.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
        const double end = Fernix::Platform::Time::UnscaledTime() + maxSeconds;
        while (Fernix::Platform::Time::UnscaledTime() < end) {
            host->RunFrame();
            if (done()) return true;
        }
        return false;
    }
    // Plays a script (docs/script-format.md) from now on.
    void Play(const std::string& script) {
        Fernix::Platform::InputScriptPlayer::Play(Fernix::Platform::InputScript::Parse(script, "scenario"));
    }

    Fernix::Platform::Context context;
    Fernix::Platform::LogCapture log;
    std::unique_ptr<Fernix::Platform::HeadlessHost> host;

private:
    void Start(const std::filesystem::path& dataFolder, std::optional<std::uint32_t> seed,
               const std::function<void()>& afterStart, const std::function<void()>& beforeStart = {}) {
        Fernix::Platform::Log::SetConsoleEnabled(false);
        Fernix::Platform::DeviceSettings& device = Fernix::Platform::Device::Settings();
        device.dataPath = dataFolder.string();
        device.reachability = Fernix::Platform::InternetReachability::NotReachable;
        SetUpGame();
        Fernix::Platform::HostOptions options;
        options.contentDir = FERNIX_CONTENT_DIR;
        options.seed = seed;
        if (beforeStart) {
            Fernix::Platform::Resources::SetRoot(options.contentDir);
            beforeStart();
        }
        host = std::make_unique<Fernix::Platform::HeadlessHost>(options);
        host->Start();
        if (afterStart) afterStart();
        for (int frame = 0; !Fernix::Core::GameManager::GameAlive(); ++frame) {
            if (frame == 100) throw std::runtime_error("The game did not become ready");
            host->RunFrame();
        }
    }

    std::unique_ptr<Fernix::Platform::Testing::TempFolder> m_ownData;
};

} // namespace Skatepark::Testing
