// The cost of one frame while a game is played, headless and without rendering: the shipped game
// with the autoplay bot swiping every trick, so the board rides, turns, tricks, scores and streaks.
// Everything the frame runs is counted: behaviours, fixed steps with physics, tweens, timed events,
// the sound players and the once-a-second save. The goal is at most 50 µs a frame.

#include "GameSetup.h"
#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/context/Context.h"
#include "platform/device/Device.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "skatepark/autoplay/AutoplayBot.h"
#include "skatepark/board/SkateboardController.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace Fernix;

namespace {

// A game under way: started, and played for a while first so that tricks are longer and the
// streak runs.
void GameFrame(benchmark::State& state) {
    const std::filesystem::path dataFolder = std::filesystem::temp_directory_path() / "fernix-bench-game";
    {
        Platform::Context context;
        Platform::Log::SetConsoleEnabled(false);
        Platform::Device::Settings().dataPath = dataFolder.string();
        Platform::Device::Settings().reachability = Platform::InternetReachability::NotReachable;
        Skatepark::SetUpGame();
        Platform::HostOptions options;
        options.contentDir = FERNIX_CONTENT_DIR;
        Platform::HeadlessHost host(options);
        host.Start();
        while (!Core::GameManager::GameAlive() && host.FramesRun() < 100)
            host.RunFrame();
        Skatepark::AutoplayBot::Start(1.0f, 1);
        Core::GameManager::GetGameplayObject()->CallStartGame();
        host.RunSeconds(static_cast<double>(state.range(0)));

        for (auto _ : state)
            host.RunFrame();

        const auto* controller =
            Platform::GameObject::FindObjectOfType<Skatepark::SkateboardController>(true);
        state.counters["jumps"] = controller ? controller->onJump : 0;
        state.counters["playing"] = Core::GameManager::GetGameplayObject()->GetGameState() ==
                                    Core::GameplayObject::GameState::Playing;
        host.Quit();
    }
    std::filesystem::remove_all(dataFolder);
}
// Seconds played before measuring: the first tricks, and well into the long ones.
BENCHMARK(GameFrame)->Arg(5)->Arg(120)->Unit(benchmark::kMicrosecond);

} // namespace
