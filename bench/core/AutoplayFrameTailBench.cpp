// Whether saving shows in the frame times: ten minutes of headless autoplay with the data folder on
// a real disk (a folder under the build tree; FERNIX_BENCH_DATA_DIR overrides it), every frame timed
// on the wall clock. The save runs once a game second, so 600 of the 48,000 frames make the bytes
// and hand them to the background writer. Reported: the worst frame, the 99th percentile of the
// others and their ratio (the goal is at most 2), the median, the worst of the save frames (apart,
// so that a spike of a busy machine is told from a save), and the saves that reached the disk.

#include "GameSetup.h"
#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/context/Context.h"
#include "platform/device/Device.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"
#include "skatepark/autoplay/AutoplayBot.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

using namespace Fernix;

namespace {

std::filesystem::path DataFolder() {
    const char* chosen = std::getenv("FERNIX_BENCH_DATA_DIR");
    const std::filesystem::path base = chosen && *chosen ? chosen : FERNIX_BENCH_DATA_DIR;
    return base / "fernix-bench-frame-tail";
}

// Frame times in microseconds, in the order they ran.
std::vector<double> PlayAndTime(Platform::HeadlessHost& host, int frames) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        host.RunFrame();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return times;
}

// The save runs every 80th frame; its frames are those of the phase that costs most on average.
double WorstSaveFrame(const std::vector<double>& times) {
    double worstMean = 0, worst = 0;
    for (std::size_t phase = 0; phase < 80; ++phase) {
        double sum = 0, highest = 0;
        int count = 0;
        for (std::size_t i = phase; i < times.size(); i += 80, ++count) {
            sum += times[i];
            highest = std::max(highest, times[i]);
        }
        if (count > 0 && sum / count > worstMean) {
            worstMean = sum / count;
            worst = highest;
        }
    }
    return worst;
}

double Percentile(std::vector<double> sorted, double fraction) {
    return sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1))];
}

void AutoplayFrameTail(benchmark::State& state) {
    const std::filesystem::path dataFolder = DataFolder();
    const int frames = static_cast<int>(state.range(0)) * 80;
    for (auto _ : state) {
        std::filesystem::remove_all(dataFolder);
        Platform::Context context;
        Platform::Log::SetConsoleEnabled(false);
        int saves = 0;
        const int sink = Platform::Log::AddSink([&](Platform::LogLevel, std::string_view text) {
            saves += text.starts_with("Succesfully saved data to: ");
        });
        Platform::Device::Settings().dataPath = dataFolder.string();
        Platform::Device::Settings().reachability = Platform::InternetReachability::NotReachable;
        Skatepark::SetUpGame();
        Platform::HostOptions options;
        options.contentDir = FERNIX_CONTENT_DIR;
        options.audioProbe = false;
        Platform::HeadlessHost host(options);
        host.Start();
        while (!Core::GameManager::GameAlive() && host.FramesRun() < 100)
            host.RunFrame();
        Skatepark::AutoplayBot::Start(1.0f, 1);
        Core::GameManager::GetGameplayObject()->CallStartGame();

        std::vector<double> times = PlayAndTime(host, frames);
        host.Quit();
        Platform::Log::RemoveSink(sink);

        state.counters["worst_save_frame_us"] = WorstSaveFrame(times);
        std::sort(times.begin(), times.end());
        const double worst = times.back();
        times.pop_back();
        const double p99 = Percentile(times, 0.99);
        state.counters["worst_us"] = worst;
        state.counters["p99_others_us"] = p99;
        state.counters["worst_over_p99"] = worst / p99;
        state.counters["median_us"] = Percentile(times, 0.5);
        state.counters["saves_on_disk"] = saves;
    }
    std::filesystem::remove_all(dataFolder);
}
// Seconds of game time played.
BENCHMARK(AutoplayFrameTail)->Arg(600)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
