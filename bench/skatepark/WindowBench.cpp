// The cost of a frame of the game in its window at 720×1280, next to what a bare window of the
// same size costs to clear and show, both measured in this run on the same renderer. Each frame
// ends with glFinish, so the drawing the GL driver queued is counted in the frame that asked for
// it. Without a display the window opens on SDL's offscreen driver: on a machine without a GPU
// that is Mesa's software renderer (llvmpipe), where the fill of every pixel is the cost.
// GameFrameInWindow reports its mean as a multiple of the bare window's ("x_bare").

#include "PlayedGame.h"
#include "desktop/host/DesktopHost.h"
#include "desktop/window/GameWindow.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>

using namespace Fernix;

namespace {

double g_bareMilliseconds = 0.0;

// Mean wall-clock milliseconds of the measured frames.
template <class Frame> double MeasureFrames(benchmark::State& state, Frame frame) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        frame();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / static_cast<double>(state.iterations());
}

void BareClearAndSwap(benchmark::State& state) {
    Desktop::WindowOptions options;
    options.size = options.game;
    Desktop::GameWindow window(options);
    glViewport(0, 0, options.game.width, options.game.height);
    g_bareMilliseconds = MeasureFrames(state, [&] {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        window.Present();
        glFinish();
    });
}

// Seconds of play before measuring: the first tricks, and well into the game.
void GameFrameInWindow(benchmark::State& state) {
    Desktop::DesktopOptions options;
    options.host = SkateparkBench::GameHostOptions();
    options.clock = Desktop::DesktopClock::Fixed;
    options.window.size = options.window.game;
    options.sound = false;
    SkateparkBench::PlayedGame<Desktop::DesktopHost> game(SkateparkBench::MemoryFolder("fernix-bench-window"),
                                                          1.0f, options);
    game.GetHost().RunFrames(static_cast<int>(state.range(0) * 80));
    const double mean = MeasureFrames(state, [&] {
        game.GetHost().RunFrame();
        glFinish();
    });
    if (g_bareMilliseconds > 0.0) state.counters["x_bare"] = mean / g_bareMilliseconds;
}

BENCHMARK(BareClearAndSwap)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GameFrameInWindow)->Arg(5)->Arg(60)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // A window needs no screen: the offscreen driver draws where nobody sees it.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
