// Heap in use after 5 and after 60 minutes of headless autoplay (game time, run as fast as the
// machine allows): what the game holds should not grow with play time. The time reported is
// that of the whole hour's run. Accuracy argument in percent: 100 rides on and on; 80 misses
// tricks, so games end, the game-over dialogs come and go and new games start.

#include "PlayedGame.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

double HeapInUseMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void HeapAfterAnHourOfPlay(benchmark::State& state) {
    const float accuracy = static_cast<float>(state.range(0)) / 100.0f;
    for (auto _ : state) {
        SkateparkBench::HeadlessGame game(SkateparkBench::MemoryFolder("fernix-bench-heap"), accuracy,
                                          SkateparkBench::GameHostOptions());
        game.GetHost().RunSeconds(5 * 60);
        const double atFive = HeapInUseMegabytes();
        game.GetHost().RunSeconds(55 * 60);
        const double atSixty = HeapInUseMegabytes();
        state.counters["MB_at_5min"] = atFive;
        state.counters["MB_at_60min"] = atSixty;
        state.counters["MB_growth"] = atSixty - atFive;
    }
}
BENCHMARK(HeapAfterAnHourOfPlay)->Arg(100)->Arg(80)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
