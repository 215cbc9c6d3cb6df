// One frame with 1,000 behaviours, and copying a template of 100 objects with components.

#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <benchmark/benchmark.h>

using namespace Fernix::Platform;

namespace {

// A behaviour with real work: it turns its transform each frame. CopyTemplate uses it too, as a
// component with a plain field and a reference to another object.
class Spinner : public Behaviour {
    FERNIX_REFLECTED(Spinner)
public:
    float speed = 90.0f;
    Ref<Transform> partner;
    static void Describe(TypeBuilder<Spinner>& t) {
        t.Name("Bench.Spinner").Base<Behaviour>().Field("speed", &Spinner::speed).Field("partner", &Spinner::partner);
    }

protected:
    // The factor 0.0125 is the 1/80 frame step that RunFrames passes, so the default speed turns
    // the object by 1.125 a frame.
    void Update() override { GetTransform().Rotate({0.0f, speed * 0.0125f, 0.0f}); }
};

// Measures what the engine itself costs per behaviour.
class Ticker : public Behaviour {
    FERNIX_REFLECTED(Ticker)
public:
    int ticks = 0;
    static void Describe(TypeBuilder<Ticker>& t) { t.Name("Bench.Ticker").Base<Behaviour>(); }

protected:
    void Update() override { ++ticks; }
};

// Both frame benchmarks run through here with the same scene and differ only in the behaviour
// type, so the gap between them is the cost of the rotation.
template <class B> void RunFrames(benchmark::State& state) {
    Context context;
    Log::SetConsoleEnabled(false);
    for (int i = 0; i < 1000; ++i) GameObject::Create("behaviour")->AddComponent<B>();
    PlayerLoop::RunFrame(1.0f / 80.0f); // wakes and starts them
    for (auto _ : state) PlayerLoop::RunFrame(1.0f / 80.0f);
}

void FrameWith1000Behaviours(benchmark::State& state) { RunFrames<Ticker>(state); }
BENCHMARK(FrameWith1000Behaviours)->Unit(benchmark::kMicrosecond);

void FrameWith1000SpinningObjects(benchmark::State& state) { RunFrames<Spinner>(state); }
BENCHMARK(FrameWith1000SpinningObjects)->Unit(benchmark::kMicrosecond);

void CopyTemplate(benchmark::State& state) {
    Context context;
    Log::SetConsoleEnabled(false);
    GameObject* root = GameObject::Create("template");
    Transform* parent = &root->GetTransform();
    // Starts at 1 because the root is the first of the 100 objects.
    for (int i = 1; i < 100; ++i) {
        GameObject* object = GameObject::Create("part");
        // Each part hangs below the one before, and each tenth goes back to the root. That gives
        // ten chains, parts 1 to 9, 10 to 19 and on to 90 to 99, so the template is both deep and
        // wide.
        object->GetTransform().SetParent(i % 10 == 0 ? &root->GetTransform() : parent, false);
        object->AddComponent<Spinner>()->partner = &root->GetTransform();
        parent = &object->GetTransform();
    }
    root->MakeFreeStanding();
    for (auto _ : state) {
        GameObject* copy = GameObject::Instantiate(*root);
        benchmark::DoNotOptimize(copy);
        // The copy is destroyed with the clock stopped, so only the copying counts and copies do
        // not pile up from pass to pass.
        state.PauseTiming();
        Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(CopyTemplate)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
