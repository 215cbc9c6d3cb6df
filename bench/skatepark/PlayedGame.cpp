/*
 * Readies the game for a benchmark, gets a bot playing it, and picks or clears the folder its
 * saves go to. PrepareGame writes the device settings and sets up the game before a host is made;
 * BeginPlaying takes over once that host has started, driving it only through the two callbacks,
 * so any kind of host will do.
 */
#include "PlayedGame.h"

#include "GameSetup.h"
#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "skatepark/autoplay/AutoplayBot.h"

namespace SkateparkBench {

using namespace Fernix;

Platform::HostOptions GameHostOptions() {
    Platform::HostOptions options;
    options.contentDir = FERNIX_CONTENT_DIR;
    options.audioProbe = false;
    return options;
}

void PrepareGame(const std::filesystem::path& dataFolder) {
    // A save left by an interrupted run would otherwise be loaded and change what is measured.
    RemoveFolder(dataFolder);
    Platform::Log::SetConsoleEnabled(false);
    Platform::Device::Settings().dataPath = dataFolder.string();
    Platform::Device::Settings().reachability = Platform::InternetReachability::NotReachable;
    Skatepark::SetUpGame();
}

void BeginPlaying(const std::function<void()>& runFrame, const std::function<int()>& framesRun, float accuracy) {
    // The cap of 100 frames ends the wait when the game never comes up.
    while (!Core::GameManager::GameAlive() && framesRun() < 100)
        runFrame();
    Skatepark::AutoplayBot::Start(accuracy, 1);
    Core::GameManager::GetGameplayObject()->CallStartGame();
}

void RemoveFolder(const std::filesystem::path& folder) {
    // The error_code overload does not throw on file errors, which matters because PlayedGame's
    // destructor calls this.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::filesystem::path MemoryFolder(const std::string& name) {
    const std::filesystem::path shm = "/dev/shm";
    std::error_code error;
    return std::filesystem::is_directory(shm, error) ? shm / name : DiskFolder(name);
}

std::filesystem::path DiskFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() / name;
}

} // namespace SkateparkBench
