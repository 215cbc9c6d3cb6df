// The cost of a frame of the game in its window at 720×1280, next to what the same window costs
// to clear and show with nothing drawn, both measured in this run on the same renderer. Each frame
// ends with glFinish, so the drawing the GL driver queued is counted in the frame that asked for
// it. Without a display the window opens on SDL's offscreen driver: on a machine without a GPU
// that is Mesa's software renderer (llvmpipe), where the fill of every pixel is the cost.
// GameFrameInWindow reports the bare window's mean ("bare_ms") and its own as a multiple of it
// ("x_bare").

#include "PlayedGame.h"
#include "desktop/host/DesktopHost.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>

using namespace Fernix;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Clears and shows the current window as a program that draws nothing would, the way the game's
// window shows its frames (a flush, then the swap).
void BareClearAndSwap(const Desktop::PixelSize size) {
    glViewport(0, 0, size.width, size.height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glFlush();
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
    glFinish();
}

// Seconds of play before measuring: the first tricks, and well into the game. Each game frame is
// followed by a bare clear-and-swap of the same window, so both see the same load on the machine.
void GameFrameInWindow(benchmark::State& state) {
    Desktop::DesktopOptions options;
    options.host = SkateparkBench::GameHostOptions();
    options.clock = Desktop::DesktopClock::Fixed;
    options.window.size = options.window.game;
    options.sound = false;
    SkateparkBench::PlayedGame<Desktop::DesktopHost> game(SkateparkBench::MemoryFolder("fernix-bench-window"),
                                                          1.0f, options);
    Desktop::DesktopHost& host = game.GetHost();
    host.RunFrames(static_cast<int>(state.range(0) * 80));
    double gameMs = 0.0, bareMs = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        host.RunFrame();
        glFinish();
        const double frameMs = MillisecondsSince(start);
        state.SetIterationTime(frameMs / 1000.0);
        gameMs += frameMs;
        const Clock::time_point bareStart = Clock::now();
        BareClearAndSwap(options.window.game);
        bareMs += MillisecondsSince(bareStart);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bareMs / frames;
    state.counters["x_bare"] = gameMs / bareMs;
}
BENCHMARK(GameFrameInWindow)->Arg(5)->Arg(30)->UseManualTime()->Unit(benchmark::kMillisecond);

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
