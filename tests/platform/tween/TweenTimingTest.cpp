/*
 * Steps tweens through frames of 1/80 s and checks the value, the callbacks and the loop counters
 * against figures worked out by hand. Time moves only through Frames, so 80 frames stand for one
 * second at time scale 1 and a test can name the exact frame a callback is due on. The tweened
 * float is a member of the fixture, so a test that loops over cases has to reset it before each
 * one.
 */
#include "TweenTestSupport.h"

#include "platform/loop/Time.h"
#include "platform/tween/TweenSettings.h"

#include <vector>

using namespace Fernix::Platform;
using Fernix::Platform::TweenTests::kFrame;
using TweenTiming = Fernix::Platform::TweenTests::TweenTest;

TEST_F(TweenTiming, AppliesTheEaseAndItsParametersAtEachFrame) {
    struct Case {
        Ease ease;
        float overshoot;
    };
    for (const Case c : {Case{Ease::InQuad, kDefaultEaseOvershoot},
                         Case{Ease::OutBounce, kDefaultEaseOvershoot}, Case{Ease::OutBack, 4.0f}}) {
        // The getter reads this as the start, so the 10 left by the previous case would leave the
        // tween nothing to travel.
        value = 0.0f;
        Tweens::To([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f)
            .SetEase(c.ease, c.overshoot);
        Frames(20);
        EXPECT_NEAR(value, 10.0f * Evaluate(c.ease, 20 * kFrame, c.overshoot), 1e-4f) << ToString(c.ease);
        Frames(60);
        // Compared exactly: frame 80 has to write the end value itself, without the rounding that
        // summing 1/80 s steps brings.
        EXPECT_EQ(value, 10.0f) << ToString(c.ease);
    }
}

TEST_F(TweenTiming, UsesTheProjectDefaultEaseAtCreation) {
    Tween byDefault = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    // Set between the two creations: the first tween keeps OutQuad and is at 0.75 halfway, the
    // second takes InCubic and is at 0.125.
    TweenSettings::SetDefaultEase(Ease::InCubic);
    float other = 0.0f;
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    Frames(40);
    EXPECT_NEAR(value, Evaluate(Ease::OutQuad, 0.5f), 1e-5f);
    EXPECT_NEAR(other, Evaluate(Ease::InCubic, 0.5f), 1e-5f);
    EXPECT_TRUE(byDefault.IsActive());
}

TEST_F(TweenTiming, CallbacksFireOnTheFramesTheyAreDue) {
    std::vector<int> starts, completes;
    int updates = 0;
    TweenValue(1.0f, 0.5f)
        .OnStart([&] { starts.push_back(Time::FrameCount()); })
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { completes.push_back(Time::FrameCount()); });
    Frames(39);
    EXPECT_TRUE(completes.empty());
    EXPECT_LT(value, 1.0f);
    // Runs past the end to frame 44, so a second completion or a 41st update would show.
    Frames(5);
    EXPECT_EQ(starts, std::vector<int>{1});
    EXPECT_EQ(completes, std::vector<int>{40});
    EXPECT_EQ(updates, 40);
}

TEST_F(TweenTiming, DelayLeavesTheValueAloneAndTheStartIsReadWhenItEnds) {
    int startFrame = 0;
    Tween tween = TweenValue(10.0f, 0.5f).SetDelay(0.25f).OnStart([&] { startFrame = Time::FrameCount(); });
    Frames(10);
    value = 5.0f; // changed by someone else during the delay
    Frames(9);
    // 19 frames are 0.2375 s, one frame short of the delay, so the outside change must still
    // stand.
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(startFrame, 0);
    Frames(1);
    EXPECT_EQ(startFrame, 20);
    Frames(20);
    EXPECT_NEAR(value, 7.5f, 1e-4f); // halfway from 5, not from 0
    Frames(20);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTiming, LoopTypesShapeLaterLoops) {
    struct Case {
        LoopType type;
        float atOneAndAQuarter, atEnd;
    };
    // Two loops of a linear 0 -> 1 over 1 s.
    for (const Case c : {Case{LoopType::Restart, 0.25f, 1.0f}, Case{LoopType::Yoyo, 0.75f, 0.0f},
                         Case{LoopType::Incremental, 1.25f, 2.0f}}) {
        value = 0.0f;
        int completions = 0;
        Tween tween = TweenValue(1.0f, 1.0f).SetLoops(2, c.type).OnComplete([&] { ++completions; });
        // 1.25 s is a quarter into the second loop: Restart is at 0.25, Yoyo at 1 - 0.25 and
        // Incremental at 1 + 0.25.
        Frames(100);
        EXPECT_NEAR(value, c.atOneAndAQuarter, 1e-4f);
        EXPECT_EQ(tween.CompletedLoops(), 1);
        EXPECT_NEAR(tween.Elapsed(false), 0.25f, 1e-4f);
        Frames(60);
        EXPECT_NEAR(value, c.atEnd, 1e-4f);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTiming, EndlessLoopsNeverCompleteAndIgnoreComplete) {
    bool completed = false;
    Tween tween = TweenValue(1.0f, 0.25f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    Frames(410); // 5.125 s: 20 loops and a half of the 21st, which runs back
    EXPECT_EQ(tween.CompletedLoops(), 20);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    // An endless tween has no end value to jump to, so the call must leave it running.
    tween.Complete();
    Frames(1);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(tween.Duration(), std::numeric_limits<float>::infinity());
}

TEST_F(TweenTiming, TimeScaleZeroStopsGameClockTweensButNotRealTimeOnes) {
    float real = 0.0f;
    Tween game = TweenValue(1.0f, 1.0f);
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Frames(20);
    Time::SetTimeScale(0.0f);
    Frames(40);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    EXPECT_NEAR(real, 0.75f, 1e-4f);
    Time::SetTimeScale(2.0f);
    // 20 frames at double speed take the game tween from 0.25 to 0.75, while the real-time one
    // gains its last 0.25.
    Frames(20);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
    EXPECT_EQ(real, 1.0f);
    EXPECT_TRUE(game.IsActive());
}

TEST_F(TweenTiming, DelayedCallRunsOnRealTimeByDefault) {
    std::vector<int> fired;
    Time::SetTimeScale(0.0f);
    Tweens::DelayedCall(0.1f, [&] { fired.push_back(1); });
    // The trailing false puts this call on the game clock, which stands still until the scale is
    // back at 1; 0.1 s is 8 frames on either clock.
    Tweens::DelayedCall(
        0.1f, [&] { fired.push_back(2); }, false);
    Frames(7);
    EXPECT_TRUE(fired.empty());
    Frames(1);
    EXPECT_EQ(fired, std::vector<int>{1});
    Time::SetTimeScale(1.0f);
    Frames(8);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
}

TEST_F(TweenTiming, ZeroDelayCallRunsAtTheNextUpdateOfTheFacility) {
    std::vector<int> frames;
    Tweens::DelayedCall(0.0f, [&] {
        frames.push_back(Time::FrameCount());
        // Made during the facility's update: its next update is the next frame.
        Tweens::DelayedCall(0.0f, [&] { frames.push_back(Time::FrameCount()); });
    });
    EXPECT_TRUE(frames.empty());
    Frames(3);
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
}

TEST_F(TweenTiming, BadTimingArgumentsAreRefused) {
    auto getter = [this] { return value; };
    auto setter = [this](float v) { value = v; };
    EXPECT_THROW(Tweens::To(getter, setter, 1.0f, -1.0f), std::invalid_argument);
    // NaN compares false with every number, so a check for less than zero alone would let it
    // through.
    EXPECT_THROW(Tweens::DelayedCall(std::numeric_limits<float>::quiet_NaN(), [] {}), std::invalid_argument);
    Tween tween = TweenValue(1.0f, 1.0f);
    EXPECT_THROW(tween.SetLoops(0), std::invalid_argument);
    EXPECT_THROW(tween.SetDelay(-0.5f), std::invalid_argument);
    Frames(1);
    // 3 is a valid count; it is refused because the tween has already run a frame.
    EXPECT_THROW(tween.SetLoops(3), std::logic_error);
}
