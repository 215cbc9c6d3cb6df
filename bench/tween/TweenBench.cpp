// Advancing live tweens by one frame: ours through the player loop, and the same float tweens in
// tweeny; sequences of three tweens one after the other, and tweeny's tween through three points.
// Counters report heap allocations per frame, counted by the replaced operator new.

#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#ifdef FERNIX_HAVE_TWEENY
#include <tweeny/tweeny.h>
#endif

namespace {

std::atomic<std::size_t> g_allocations{0};

} // namespace

// Kept out of line, so the compiler does not pair inlined malloc and free calls with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using namespace Fernix::Platform;

constexpr float kFrame = 1.0f / 80.0f;
constexpr float kLongDuration = 1.0e6f; // nothing completes while it is measured

// Runs frames while measuring; reports allocations per frame.
template <class Frame> void MeasureFrames(benchmark::State& state, Frame frame) {
    for (int i = 0; i < 10; ++i)
        frame(); // warm-up: pools and hook lists reach their size
    const std::size_t before = g_allocations;
    for (auto _ : state)
        frame();
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(g_allocations - before) /
                                                        static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The frame itself with one empty hook, as the tween facility adds: what the player loop costs,
// and allocates, on its own.
void FrameWithEmptyHook(benchmark::State& state) {
    Context context;
    Log::SetConsoleEnabled(false);
    PlayerLoop::AddHook(LoopPhase::AfterUpdate, [] {});
    MeasureFrames(state, [] { PlayerLoop::RunFrame(kFrame); });
}

// Ease argument: 0 is ease-out quad (the default), 1 linear.
void FloatTweens(benchmark::State& state) {
    Context context;
    Log::SetConsoleEnabled(false);
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    const Ease ease = state.range(1) ? Ease::Linear : Ease::OutQuad;
    for (float& value : values)
        Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, kLongDuration)
            .SetEase(ease);
    MeasureFrames(state, [&] {
        PlayerLoop::RunFrame(kFrame);
        benchmark::DoNotOptimize(values.data());
    });
}

// Each sequence runs three float tweens one after the other on its value, as a tweeny tween
// through three points does.
void ThreeStepSequences(benchmark::State& state) {
    Context context;
    Log::SetConsoleEnabled(false);
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    const auto step = [](float& value, float to) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, to, kLongDuration);
    };
    for (float& value : values)
        Tweens::NewSequence().Append(step(value, 1.0f)).Append(step(value, 2.0f)).Append(step(value, 3.0f));
    MeasureFrames(state, [&] {
        PlayerLoop::RunFrame(kFrame);
        benchmark::DoNotOptimize(values.data());
    });
}

void TransformMoves(benchmark::State& state) {
    Context context;
    Log::SetConsoleEnabled(false);
    for (int i = 0; i < state.range(0); ++i)
        DOLocalMove(GameObject::Create()->GetTransform(), {1.0f, 2.0f, 3.0f}, kLongDuration);
    MeasureFrames(state, [] { PlayerLoop::RunFrame(kFrame); });
}

// A look-at tween made every frame and the previous one killed, as a following camera does.
void LookAtMadeEveryFrame(benchmark::State& state) {
    Context context;
    Log::SetConsoleEnabled(false);
    Transform& camera = GameObject::Create()->GetTransform();
    Tween following;
    MeasureFrames(state, [&] {
        following.Kill();
        following = DOLookAt(camera, {1.0f, 2.0f, 3.0f}, 0.1f);
        PlayerLoop::RunFrame(kFrame);
    });
}

#ifdef FERNIX_HAVE_TWEENY
// Ease argument: 0 is ease-out quad (our default), 1 linear. Tweeny durations count milliseconds.
void TweenyFloatTweens(benchmark::State& state) {
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        auto tween = tweeny::from(0.0f).to(1.0f).during(1000000000u);
        if (state.range(1))
            tween.via(tweeny::easing::linear);
        else
            tween.via(tweeny::easing::quadraticOut);
        tweens.push_back(tween);
    }
    MeasureFrames(state, [&] {
        for (std::size_t i = 0; i < tweens.size(); ++i)
            values[i] = tweens[i].step(12u);
        benchmark::DoNotOptimize(values.data());
    });
}
// Tweeny applying each value through a step callback, as a setter does.
void TweenyFloatTweensWithCallback(benchmark::State& state) {
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(values.size());
    for (float& value : values) {
        tweens.push_back(tweeny::from(0.0f).to(1.0f).during(1000000000u).via(tweeny::easing::quadraticOut));
        tweens.back().onStep([&value](float v) {
            value = v;
            return false;
        });
    }
    MeasureFrames(state, [&] {
        for (auto& tween : tweens)
            tween.step(12u);
        benchmark::DoNotOptimize(values.data());
    });
}
// Three points after the start, each reached in the same time, with our default ease.
void TweenyThreePointTweens(benchmark::State& state) {
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(values.size());
    constexpr unsigned kStep = 1000000000u;
    for (std::size_t i = 0; i < values.size(); ++i)
        tweens.push_back(tweeny::from(0.0f)
                             .to(1.0f).during(kStep).via(tweeny::easing::quadraticOut)
                             .to(2.0f).during(kStep).via(tweeny::easing::quadraticOut)
                             .to(3.0f).during(kStep).via(tweeny::easing::quadraticOut));
    MeasureFrames(state, [&] {
        for (std::size_t i = 0; i < tweens.size(); ++i)
            values[i] = tweens[i].step(12u);
        benchmark::DoNotOptimize(values.data());
    });
}
BENCHMARK(TweenyThreePointTweens)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweenyFloatTweensWithCallback)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweenyFloatTweens)->ArgsProduct({{1000, 10000}, {0, 1}})->Unit(benchmark::kMicrosecond);
#endif

BENCHMARK(FrameWithEmptyHook)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloatTweens)->ArgsProduct({{1000, 10000}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(ThreeStepSequences)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TransformMoves)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookAtMadeEveryFrame)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
