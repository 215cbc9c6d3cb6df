#include "PlayedGame.h"

#include "GameSetup.h"
#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "skatepark/autoplay/AutoplayBot.h"

namespace SkateparkBench {

using namespace Fernix;

namespace {

Platform::HostOptions Options() {
    Platform::HostOptions options;
    options.contentDir = FERNIX_CONTENT_DIR;
    return options;
}

} // namespace

PlayedGame::PlayedGame(std::filesystem::path dataFolder, float accuracy)
    : m_dataFolder(std::move(dataFolder)), m_host(Options()) {
    std::filesystem::remove_all(m_dataFolder);
    Platform::Log::SetConsoleEnabled(false);
    Platform::Device::Settings().dataPath = m_dataFolder.string();
    Platform::Device::Settings().reachability = Platform::InternetReachability::NotReachable;
    Skatepark::SetUpGame();
    m_host.Start();
    while (!Core::GameManager::GameAlive() && m_host.FramesRun() < 100)
        m_host.RunFrame();
    Skatepark::AutoplayBot::Start(accuracy, 1);
    Core::GameManager::GetGameplayObject()->CallStartGame();
}

PlayedGame::~PlayedGame() {
    m_host.Quit();
    std::error_code ignored;
    std::filesystem::remove_all(m_dataFolder, ignored);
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
