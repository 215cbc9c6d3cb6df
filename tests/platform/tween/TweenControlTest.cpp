/*
 * Exercises the controls on a single tween handle: killing, completing, pausing, reversing,
 * rewinding and jumping. The shared fixture supplies a float and TweenValue, which tweens it, and
 * a default frame is 1/80 s, so 40 frames make half a second. Traced hooks four callbacks to a
 * list, letting tests compare the exact order of events as well as the value. Other tests check
 * that handles whose tween is gone do nothing.
 */
#include "TweenTestSupport.h"

#include <string>
#include <vector>

using namespace Fernix::Platform;
using TweenControl = Fernix::Platform::TweenTests::TweenTest;

namespace {

// Records the order of a tween's callbacks.
Tween& Traced(Tween& tween, std::vector<std::string>& events) {
    // The callbacks hold the list by reference, so it has to be alive whenever one of them fires.
    return tween.OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); })
        .OnPause([&] { events.push_back("pause"); })
        .OnPlay([&] { events.push_back("play"); });
}

} // namespace

TEST_F(TweenControl, KillStopsWhereItIsAndKillWithCompleteFinishesFirst) {
    struct Case {
        bool complete;
        float value;
        std::vector<std::string> events;
    };
    for (const Case& c :
         {Case{false, 0.5f, {"play", "kill"}}, Case{true, 1.0f, {"play", "complete", "kill"}}}) {
        value = 0.0f;
        std::vector<std::string> events;
        Tween tween = TweenValue(1.0f, 1.0f);
        Traced(tween, events);
        Frames(40);
        // Forty frames put the value at 0.5. A plain kill leaves it there, while a completing one
        // moves it to 1 and raises complete before kill.
        tween.Kill(c.complete);
        EXPECT_FALSE(tween.IsActive());
        // Extra frames show that a killed tween writes nothing more.
        Frames(10);
        EXPECT_NEAR(value, c.value, 1e-4f);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(TweenControl, CompleteJumpsToTheEndValueAndKillsUnlessAutoKillIsOff) {
    std::vector<std::string> events;
    Tween killed = TweenValue(1.0f, 1.0f);
    Traced(killed, events);
    // No frame has run yet, so Complete has to start the tween itself; play is therefore still
    // reported first.
    killed.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(killed.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"play", "complete", "kill"}));

    events.clear();
    value = 0.0f;
    Tween kept = TweenValue(2.0f, 1.0f).SetAutoKill(false);
    Traced(kept, events);
    Frames(1);
    kept.Complete();
    // Completing again changes nothing, and the list below holds a single complete. With auto-kill
    // off the tween ends in a pause instead of a kill.
    kept.Complete();
    EXPECT_EQ(value, 2.0f);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_FALSE(kept.IsPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"play", "complete", "pause"}));
}

TEST_F(TweenControl, HandlesOfKilledTweensStayHarmlessWhenTheirSlotIsReused) {
    Tween old = TweenValue(1.0f, 1.0f);
    old.Kill();
    // Lets a frame pass after the kill, so the next tween can take over the old one's slot.
    Frames(1);
    float other = 0.0f;
    Tween fresh = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    old.Kill();
    old.Pause();
    // Setters on a dead handle are ignored but still return something to chain on. Had this
    // reached the new tween, its completion below would trip FAIL.
    old.SetEase(Ease::InBack).OnComplete([] { FAIL() << "a dead handle reached a live tween"; });
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old == fresh);
    Frames(80);
    EXPECT_EQ(other, 1.0f);
    // A default-constructed handle behaves like a dead one.
    EXPECT_FALSE(Tween().IsActive());
    Tween().Kill();
}

TEST_F(TweenControl, HandlesFromAnEarlierContextFindNothing) {
    // Declared outside the block so that the handle outlives the Context holding its tween.
    Tween earlier;
    {
        Context inner;
        Log::SetConsoleEnabled(false);
        float innerValue = 0.0f;
        earlier = Tweens::To([&] { return innerValue; }, [&](float v) { innerValue = v; }, 1.0f, 1.0f);
        EXPECT_TRUE(earlier.IsActive());
    }
    // Puts a live tween in the current Context, so the old handle would have something to match if
    // it were looked up by position alone.
    TweenValue(1.0f, 1.0f);
    EXPECT_FALSE(earlier.IsActive());
}

TEST_F(TweenControl, PlayingBackwardsToTheStartPausesAndRaisesPause) {
    std::vector<std::string> events;
    Tween tween = TweenValue(1.0f, 1.0f);
    Traced(tween, events);
    Frames(40);
    tween.PlayBackwards();
    EXPECT_TRUE(tween.IsBackwards());
    Frames(20);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    Frames(20);
    EXPECT_EQ(value, 0.0f);
    // Reaching the start pauses the tween instead of ending it, so the same handle can play
    // forward again below.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"play", "pause"}));
    tween.PlayForward();
    Frames(80);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"play", "pause", "play", "complete", "kill"}));
}

TEST_F(TweenControl, RevertingAShowTurnsBackAndReportsThroughPause) {
    // A show reverted halfway: the pause callback set at the turn reports the rest position.
    bool rested = false;
    Tween tween = TweenValue(1.0f, 0.7f).OnComplete([] { FAIL() << "a reverted show must not complete"; });
    // The whole show takes 0.7 * 80 = 56 frames, so this is halfway and the way back takes 28
    // frames as well: 1 + 26 + 1 below.
    Frames(28); // 0.35 s
    const float turnedAt = value;
    // A callback set while the tween is running still takes effect for the pause that comes later.
    tween.OnPause([&] { rested = true; });
    tween.SmoothRewind();
    Frames(1);
    EXPECT_LT(value, turnedAt);
    Frames(26);
    EXPECT_FALSE(rested);
    Frames(1);
    EXPECT_TRUE(rested);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenControl, SmoothRewindFromALaterLoopGoesBackFromTheMatchingPointOfTheFirst) {
    struct Case {
        LoopType type;
        int framesBack;
    };
    // Frames of 1/64 s add up exactly. 1.25 s into two loops of 1 s: a restart loop looks like
    // 0.25 s (16 frames back), a yoyo one like 0.75 s (48 frames back).
    constexpr float frame = 1.0f / 64.0f;
    for (const Case c : {Case{LoopType::Restart, 16}, Case{LoopType::Yoyo, 48}}) {
        value = 0.0f;
        bool paused = false;
        Tween tween = TweenValue(1.0f, 1.0f).SetLoops(2, c.type).OnPause([&] { paused = true; });
        // 80 / 64 = 1.25 s, a quarter into the second loop.
        Frames(80, frame);
        const float before = value;
        tween.SmoothRewind();
        EXPECT_EQ(value, before); // no jump
        // One frame short of the start, which pins the pause to the exact frame.
        Frames(c.framesBack - 1, frame);
        EXPECT_FALSE(paused);
        Frames(1, frame);
        EXPECT_TRUE(paused);
        EXPECT_EQ(value, 0.0f);
        // A rewound tween is paused but alive, so it is killed before the flag its callback refers
        // to goes out of scope.
        tween.Kill();
    }
}

TEST_F(TweenControl, RewindRestartAndGoto) {
    // Auto-kill is off so the handle stays valid when the last Goto completes the tween.
    Tween tween = TweenValue(1.0f, 1.0f).SetAutoKill(false);
    Frames(40);
    tween.Rewind();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    // Rewind leaves the tween paused, so these frames must not move the value.
    Frames(10);
    EXPECT_EQ(value, 0.0f);

    tween.Goto(0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    EXPECT_FALSE(tween.IsPlaying());
    // The second argument resumes play after the jump, so 20 more frames add 0.25 to reach 0.75.
    tween.Goto(0.5f, true);
    Frames(20);
    EXPECT_NEAR(value, 0.75f, 1e-4f);

    tween.Restart();
    EXPECT_EQ(value, 0.0f);
    Frames(20);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    // A time past the end counts as the end, 1 s here.
    tween.Goto(5.0f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenControl, FromJumpsToTheGivenValueAndRunsToTheCurrentOne) {
    value = 5.0f;
    // The jump to 10 happens at once, before any frame; the value then runs back to the 5 it held,
    // passing 7.5 halfway.
    TweenValue(10.0f, 1.0f).From();
    EXPECT_EQ(value, 10.0f);
    Frames(40);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    Frames(40);
    EXPECT_EQ(value, 5.0f);

    TweenValue(2.0f, 1.0f).From(true); // from 5 + 2
    EXPECT_EQ(value, 7.0f);
    Frames(80);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenControl, RelativeEndIsAnOffsetFromTheStartReadWhenItStarts) {
    value = 3.0f;
    TweenValue(2.0f, 1.0f).SetRelative();
    // Changed after the tween is made but before its first frame. The start is read as 4, giving 4
    // + 2 = 6; a start read at creation would give 5.
    value = 4.0f;
    Frames(80);
    EXPECT_EQ(value, 6.0f);
}

TEST_F(TweenControl, PauseAndPlayRaiseTheirCallbacksOnlyOnAChange) {
    std::vector<std::string> events;
    Tween tween = TweenValue(1.0f, 1.0f);
    Traced(tween, events);
    tween.Pause(); // before it has started: no play yet
    tween.Pause();
    Frames(10);
    EXPECT_EQ(value, 0.0f);
    tween.Play();
    tween.Play();
    Frames(1);
    // Two calls of each kind yield one event of each, because repeating a state is not a change.
    EXPECT_EQ(events, (std::vector<std::string>{"pause", "play"}));
    EXPECT_GT(value, 0.0f);
}
