// The cost of one frame while a game is played, headless and without rendering: the shipped game
// with the autoplay bot swiping every trick, so the board rides, turns, tricks, scores and streaks.
// Everything the frame runs is counted: behaviours, fixed steps with physics, tweens, timed events,
// the sound players and the once-a-second save. GameFrame keeps the save data in memory, so it
// measures the frame alone; GameFrameSavingToDisk is the same frame with the save folder on the
// disk of the temporary files, to show what the disk adds. The goal is at most 50 µs a frame.

#include "PlayedGame.h"
#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/scene/GameObject.h"
#include "skatepark/board/SkateboardController.h"

#include <benchmark/benchmark.h>

using namespace Fernix;

namespace {

// A game under way, played for a while first so that tricks are longer and the streak runs.
void MeasureFrames(benchmark::State& state, const std::filesystem::path& dataFolder) {
    SkateparkBench::HeadlessGame game(dataFolder, 1.0f, SkateparkBench::GameHostOptions());
    game.GetHost().RunSeconds(static_cast<double>(state.range(0)));

    for (auto _ : state)
        game.GetHost().RunFrame();

    const auto* controller = Platform::GameObject::FindObjectOfType<Skatepark::SkateboardController>(true);
    state.counters["jumps"] = controller ? controller->onJump : 0;
    state.counters["playing"] = Core::GameManager::GetGameplayObject()->GetGameState() ==
                                Core::GameplayObject::GameState::Playing;
}

void GameFrame(benchmark::State& state) {
    MeasureFrames(state, SkateparkBench::MemoryFolder("fernix-bench-game"));
}

void GameFrameSavingToDisk(benchmark::State& state) {
    MeasureFrames(state, SkateparkBench::DiskFolder("fernix-bench-game"));
}

// Seconds played before measuring: the first tricks, and well into the long ones.
BENCHMARK(GameFrame)->Arg(5)->Arg(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameFrameSavingToDisk)->Arg(120)->Unit(benchmark::kMicrosecond);

} // namespace
