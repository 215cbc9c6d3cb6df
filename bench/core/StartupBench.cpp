// Start-up to OnGameReady with the game's content on the headless host: the load hook (settings,
// components copied, created and initialised, the save file loaded) and the frames until the
// gameplay scene has loaded and everything is ready. The network date is left out (no internet), so
// no request runs.

#include "core/application/CoreSetup.h"
#include "core/application/GameManager.h"
#include "platform/context/Context.h"
#include "platform/device/Device.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

using namespace Fernix;

namespace {

void StartupToGameReady(benchmark::State& state) {
    const std::filesystem::path dataFolder = std::filesystem::temp_directory_path() / "fernix-bench-startup";
    for (auto _ : state) {
        Platform::Context context;
        Platform::Log::SetConsoleEnabled(false);
        Platform::Device::Settings().dataPath = dataFolder.string();
        Platform::Device::Settings().reachability = Platform::InternetReachability::NotReachable;
        Core::RegisterCoreTypes();
        Core::RegisterStartupHooks();
        Platform::HostOptions options;
        options.contentDir = FERNIX_CONTENT_DIR;
        Platform::HeadlessHost host(options);
        bool ready = false;

        const auto start = std::chrono::steady_clock::now();
        host.Start();
        Core::GameManager::OnGameReady().Add([&ready] { ready = true; });
        while (!ready && host.FramesRun() < 100)
            host.RunFrame();
        const auto elapsed = std::chrono::steady_clock::now() - start;

        if (!ready) state.SkipWithError("the game did not become ready");
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    std::filesystem::remove_all(dataFolder);
}
BENCHMARK(StartupToGameReady)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
