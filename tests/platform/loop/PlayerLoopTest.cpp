/*
 * Feeds made-up frame times to the player loop and checks fixed steps, clocks and hooks against
 * worked-out results. Tests set the time scale or register hooks first, then call Frames, and read
 * the outcome afterwards from Time, a counting behaviour or a recorded list. No result depends on
 * how fast the machine runs.
 */
#include "../support/EngineFixture.h"

#include "platform/loop/Time.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;

namespace {

class StepCounter : public Behaviour {
    FERNIX_REFLECTED(StepCounter)
public:
    int fixedSteps = 0;
    float fixedDelta = 0;
    static void Describe(TypeBuilder<StepCounter>& t) { t.Name("Test.StepCounter").Base<Behaviour>(); }

protected:
    void FixedUpdate() override {
        ++fixedSteps;
        // During a fixed step DeltaTime reports the step length, 0.02 s, and not the length of the
        // frame.
        fixedDelta = Time::DeltaTime();
    }
};

class PlayerLoopTest : public EngineFixture {};

struct FixedCase {
    float frameSeconds;
    int frames;
    float timeScale;
    int expectedSteps;
};

} // namespace

TEST_F(PlayerLoopTest, FixedStepsOwedByTheAccumulator) {
    const FixedCase cases[] = {
        {0.02f, 10, 1.0f, 10},   // one per frame
        {0.0125f, 8, 1.0f, 5},   // 80 fps: 0.1 s
        {0.05f, 4, 1.0f, 10},    // slow frames catch up: 2.5 per frame
        {1.0f, 1, 1.0f, 16},     // capped by the maximum frame time (1/3 s)
        {0.02f, 10, 0.5f, 5},    // half speed
        {0.02f, 10, 0.0f, 0},    // paused
    };
    for (const FixedCase& c : cases) {
        // A new Context per case keeps leftover accumulated time, the time scale and the old
        // counter out of the next one.
        Context fresh;
        Log::SetConsoleEnabled(false);
        Time::SetTimeScale(c.timeScale);
        auto* counter = GameObject::Create("counter")->AddComponent<StepCounter>();
        Frames(c.frames, c.frameSeconds);
        EXPECT_EQ(counter->fixedSteps, c.expectedSteps)
            << c.frames << " frames of " << c.frameSeconds << " s at scale " << c.timeScale;
        // With no steps fixedDelta keeps its initial 0, so there is nothing to compare.
        if (c.expectedSteps > 0) {
            EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
        }
    }
}

TEST_F(PlayerLoopTest, ClocksAdvance) {
    Time::SetTimeScale(0.5f);
    // Eighty frames of 1/80 s make 1 s unscaled and, at scale 0.5, 0.5 s of game time.
    Frames(80, 1.0f / 80.0f);
    EXPECT_EQ(Time::FrameCount(), 80);
    EXPECT_NEAR(Time::GameTime(), 0.5, 1e-6);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0, 1e-6);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0, 1e-6);
    EXPECT_NEAR(Time::DeltaTime(), 1.0 / 160.0, 1e-7);
}

TEST_F(PlayerLoopTest, HooksRunInTheirPhaseAndCanBeRemoved) {
    // Hooks are added out of phase order, so 1, 2, 3 can come only from the phases; a surviving 99
    // would show up too.
    std::vector<int> order;
    PlayerLoop::AddHook(LoopPhase::FrameEnd, [&] { order.push_back(3); });
    const int removed = PlayerLoop::AddHook(LoopPhase::AfterUpdate, [&] { order.push_back(99); });
    PlayerLoop::AddHook(LoopPhase::FrameStart, [&] { order.push_back(1); });
    PlayerLoop::AddHook(LoopPhase::AfterUpdate, [&] { order.push_back(2); });
    PlayerLoop::RemoveHook(removed);
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
