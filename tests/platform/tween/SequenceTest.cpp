/*
 * Runs sequences of tweens through real frames of 1/80 s and checks where on the timeline things
 * happen. Steps animate floats in a map, keyed by name, and completions and callbacks append the
 * current frame number to a second map under their own names. A test builds a sequence, advances a
 * counted number of frames, then compares values and frame numbers with those worked out from
 * durations: a point at 0.25 s is frame 20.
 */
#include "TweenTestSupport.h"

#include "platform/loop/Time.h"

#include <map>
#include <string>
#include <vector>

using namespace Fernix::Platform;

namespace {

class SequenceTest : public Fernix::Platform::TweenTests::TweenTest {
protected:
    // A linear tween of a named float that notes the frame it completes on.
    Tween Step(const std::string& name, float end, float duration) {
        // The lambdas hold their own copy of the name because they run in later frames, after the
        // caller's string may be gone. Reading through operator[] creates a missing value as 0, so
        // a step starts from 0 unless the test or an earlier step has set it.
        return Tweens::To([this, name] { return values[name]; }, [this, name](float v) { values[name] = v; },
                          end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { Note(name); });
    }
    TweenCallback Noting(const std::string& name) {
        return [this, name] { Note(name); };
    }
    void Note(const std::string& name) { completedAt[name].push_back(Time::FrameCount()); }

    std::map<std::string, float> values;
    // A list per name rather than one number, so that a second completion or a repeated callback
    // shows up as an extra entry.
    std::map<std::string, std::vector<int>> completedAt;
};

} // namespace

TEST_F(SequenceTest, PlacesAppendJoinInsertIntervalsAndCallbacksOnOneTimeline) {
    // a 0-0.5, b 0-0.25 (joined), interval to 0.75, callback at 0.75, c 0.125-0.25 (inserted),
    // d 0.75-1 (appended), all behind a prepended 0.25: everything 20 frames later.
    Sequence sequence = Tweens::NewSequence();
    // Joining and inserting leave the end of the timeline alone here, so the interval starts at
    // 0.5 s, where a ends. The interval prepended last shifts everything already placed, the
    // inserted c included.
    sequence.Append(Step("a", 1.0f, 0.5f))
        .Join(Step("b", 1.0f, 0.25f))
        .AppendInterval(0.25f)
        .AppendCallback(Noting("callback"))
        .Insert(0.125f, Step("c", 1.0f, 0.125f))
        .Append(Step("d", 1.0f, 0.25f))
        .PrependInterval(0.25f);
    sequence.OnComplete(Noting("sequence"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);
    // Less the 0.25 s in front, 0.1875 s of the timeline has passed: a is at 0.1875 / 0.5 = 0.375,
    // and c, which began at 0.125, is at 0.0625 / 0.125 = 0.5.
    Frames(35); // 0.4375 s
    EXPECT_NEAR(values["a"], 0.375f, 1e-4f);
    EXPECT_NEAR(values["c"], 0.5f, 1e-4f);
    // This makes 110 frames, ten past the end at 1.25 s * 80 = 100, so late or repeated notes
    // would be caught too. Comparing the whole map also rules out unexpected names.
    Frames(75);
    const std::map<std::string, std::vector<int>> expected{
        {"a", {60}}, {"b", {40}}, {"c", {40}}, {"callback", {80}}, {"d", {100}}, {"sequence", {100}}};
    EXPECT_EQ(completedAt, expected);
    EXPECT_FALSE(sequence.IsActive());
}

// Frame 60 is 0.75 s, the middle of the second step. Had that step read its start when it was
// created, it would run from 0 to 3 and stand at 1.5 here instead of 2.
TEST_F(SequenceTest, NestedTweensReadTheirStartWhenTheSequenceReachesThem) {
    values["x"] = 0.0f;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Step("x", 1.0f, 0.5f)).Append(Step("x", 3.0f, 0.5f));
    Frames(60);
    EXPECT_NEAR(values["x"], 2.0f, 1e-4f); // halfway from 1 to 3
}

// The inner sequence is 0.5 s long and begins where the first step ends, at 0.25 s, so its own
// times move by 20 frames: p ends at frame 40 and q at 60. A callback notes the same frame as the
// tween that ends at its point, and the outer one still fires although it lies exactly on the end.
TEST_F(SequenceTest, NestedSequencesRunInsideTheirParent) {
    Sequence inner = Tweens::NewSequence();
    inner.Append(Step("p", 1.0f, 0.25f))
        .AppendCallback(Noting("inner callback"))
        .Append(Step("q", 1.0f, 0.25f));
    Sequence outer = Tweens::NewSequence();
    outer.Append(Step("first", 1.0f, 0.25f)).Append(inner).AppendCallback(Noting("outer callback"));
    Frames(60);
    const std::map<std::string, std::vector<int>> expected{
        {"first", {20}}, {"p", {40}}, {"inner callback", {40}}, {"q", {60}}, {"outer callback", {60}}};
    EXPECT_EQ(completedAt, expected);
}

TEST_F(SequenceTest, DelayedCallsMarkPointsOfASequence) {
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Step("a", 1.0f, 0.25f)).Append(Tweens::DelayedCall(0.0f, Noting("sound")));
    // The call's own delay adds to its place in the sequence: 0.125 + 0.0625 = 0.1875 s, which is
    // frame 15.
    sequence.Insert(0.125f, Tweens::DelayedCall(0.0f, Noting("early")).SetDelay(0.0625f));
    Frames(30);
    EXPECT_EQ(completedAt["early"], std::vector<int>{15});
    EXPECT_EQ(completedAt["sound"], std::vector<int>{20});
}

// After 100 frames, 1.25 s, both cases are a quarter into their second loop: restarting gives
// 0.25, running back gives 1 - 0.25 = 0.75. The restarted loop passes the callback again at 1.5 s,
// frame 120.
TEST_F(SequenceTest, RestartLoopsRunEverythingAgainAndYoyoLoopsRunItBack) {
    struct Case {
        LoopType type;
        float atOneAndAQuarter;
        std::vector<int> callbackFrames;
    };
    // Two loops of: x 0 -> 1 over 1 s, a callback at 0.5 s (fired going forwards only).
    for (const Case& c : {Case{LoopType::Restart, 0.25f, {40, 120}}, Case{LoopType::Yoyo, 0.75f, {40}}}) {
        // The restart case leaves x at 1, and the next tween would take that as its start, so the
        // values are cleared along with the notes.
        values.clear();
        completedAt.clear();
        // The frame counter runs on from one case to the next, so the noted frames are made
        // relative to the start of the case before they are compared.
        const int start = Time::FrameCount();
        Sequence sequence = Tweens::NewSequence();
        sequence.Append(Step("x", 1.0f, 1.0f)).InsertCallback(0.5f, Noting("callback")).SetLoops(2, c.type);
        Frames(100);
        EXPECT_NEAR(values["x"], c.atOneAndAQuarter, 1e-4f);
        Frames(70);
        for (int& frame : completedAt["callback"])
            frame -= start;
        EXPECT_EQ(completedAt["callback"], c.callbackFrames);
        EXPECT_FALSE(sequence.IsActive());
    }
}

// Forward play stops at 0.75 s. Twenty frames back reach 0.5 s, where b is undone and a is still
// whole; 39 more leave 0.0125 s, so a is just above 0 and the pause is due on the very next frame.
// Playing forward again completes a a second time, while the backward pass adds no completion.
TEST_F(SequenceTest, PlayedBackwardsItUnwindsItsTweensInReverseAndPausesAtTheStart) {
    bool paused = false;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Step("a", 1.0f, 0.5f)).Append(Step("b", 1.0f, 0.5f)).OnPause([&] { paused = true; });
    Frames(60);
    sequence.PlayBackwards();
    Frames(20);
    EXPECT_EQ(values["a"], 1.0f);
    EXPECT_NEAR(values["b"], 0.0f, 1e-4f);
    Frames(39);
    EXPECT_FALSE(paused);
    EXPECT_GT(values["a"], 0.0f);
    Frames(1);
    EXPECT_TRUE(paused);
    EXPECT_EQ(values["a"], 0.0f);
    sequence.PlayForward();
    Frames(80);
    EXPECT_EQ(completedAt["a"].size(), 2u);
    EXPECT_EQ(values["b"], 1.0f);
}

// The held tween counts as active in its own right, hence two. Kill ends both within the call, and
// the sequence's own callback comes before that of the tween it holds. The active count is read
// after one more frame.
TEST_F(SequenceTest, KillingASequenceKillsWhatItHolds) {
    std::vector<std::string> killed;
    Tween nested = Step("a", 1.0f, 1.0f).OnKill([&] { killed.push_back("nested"); });
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(nested).OnKill([&] { killed.push_back("sequence"); });
    Frames(10);
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    sequence.Kill();
    EXPECT_FALSE(nested.IsActive());
    EXPECT_EQ(killed, (std::vector<std::string>{"sequence", "nested"}));
    Frames(1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, CompletingASequenceCompletesWhatItHoldsInOrder) {
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Step("a", 1.0f, 0.5f)).AppendCallback(Noting("callback")).Append(Step("b", 2.0f, 0.5f));
    Frames(1);
    // Just one frame has run, so nearly the whole timeline is still ahead. Complete must bring
    // both steps to their end values and still run the callback between them, which gives three
    // names in the notes.
    sequence.Complete();
    EXPECT_EQ(values["a"], 1.0f);
    EXPECT_EQ(values["b"], 2.0f);
    EXPECT_EQ(completedAt.size(), 3u);
    EXPECT_FALSE(sequence.IsActive());
}

// Kill and Pause on a held tween leave a warning and change nothing. The 80 frames that follow are
// exactly its 1 s, so a pause that took effect would leave the value short of 1.
TEST_F(SequenceTest, TweensInASequenceIgnoreTheirOwnControls) {
    LogCapture log;
    Tween nested = Step("a", 1.0f, 1.0f);
    Tweens::NewSequence().Append(nested);
    nested.Kill();
    nested.Pause();
    EXPECT_TRUE(nested.IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "controlled by its sequence"));
    Frames(80);
    EXPECT_EQ(values["a"], 1.0f);
}

// Covers an endless tween, the sequence itself, a tween that already has a parent, a negative
// time, a tween that has started, and changes to a started or killed sequence.
// std::invalid_argument derives from std::logic_error, so the check of the negative time is the
// narrower one.
TEST_F(SequenceTest, RefusesWhatItCannotHold) {
    Sequence sequence = Tweens::NewSequence();
    Tween endless = Step("a", 1.0f, 1.0f).SetLoops(-1);
    EXPECT_THROW(sequence.Append(endless), std::logic_error);
    EXPECT_THROW(sequence.Append(sequence), std::logic_error);
    Tween once = Step("b", 1.0f, 1.0f);
    sequence.Append(once);
    EXPECT_THROW(Tweens::NewSequence().Append(once), std::logic_error);
    EXPECT_THROW(sequence.Insert(-1.0f, Step("c", 1.0f, 1.0f)), std::invalid_argument);
    Tween started = Step("d", 1.0f, 1.0f);
    // This frame starts the loose tween and also the sequence built above, which is why both the
    // append and the later interval are refused.
    Frames(1);
    EXPECT_THROW(Tweens::NewSequence().Append(started), std::logic_error);
    EXPECT_THROW(sequence.AppendInterval(1.0f), std::logic_error);
    sequence.Kill();
    EXPECT_THROW(sequence.AppendCallback([] {}), std::logic_error);
}

// Between its steps a sequence moves only the tween under way; a second sequence with a tween
// joined across its whole length never is in that state. Both must give the same values, the
// same callbacks and the same updates frame by frame, also after jumps and backward play.
TEST_F(SequenceTest, BetweenItsStepsASequenceMovesExactlyAsAFullPassDoes) {
    // The steps take 0.3 + 2 * 0.25 + 0.1 + 0.4 = 1.3 s, and the span must cover exactly that. If
    // a step's length changes, the span has to change with it, or the second sequence would have a
    // different length or stretches without the span.
    const auto build = [this](const std::string& prefix, bool withSpan) {
        Sequence sequence = Tweens::NewSequence();
        sequence.Append(Step(prefix + "x", 1.0f, 0.3f).SetEase(Ease::OutQuad))
            .AppendCallback(Noting(prefix + "between"))
            .Append(Step(prefix + "x", 2.0f, 0.25f).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo))
            .AppendInterval(0.1f)
            .Append(Step(prefix + "x", 3.0f, 0.4f).SetEase(Ease::OutBack));
        if (withSpan) sequence.Insert(0.0f, Step(prefix + "span", 1.0f, 1.3f));
        sequence.OnUpdate(Noting(prefix + "update")).OnComplete(Noting(prefix + "done"));
        return sequence;
    };
    Sequence steady = build("steady.", false);
    Sequence full = build("full.", true);
    // Values are compared exactly, without a tolerance, because both sequences must do the same
    // arithmetic. The span is left out, since one sequence alone has it.
    const auto expectSame = [&](int frame) {
        ASSERT_EQ(values["steady.x"], values["full.x"]) << "frame " << frame;
        for (const char* name : {"x", "between", "update", "done"})
            ASSERT_EQ(completedAt[std::string("steady.") + name], completedAt[std::string("full.") + name])
                << name << " at frame " << frame;
    };
    // Thirty frames after the jump to 0.2 s the sequences are at 0.575 s; 15 frames backwards
    // bring them to 0.3875 s. The remaining 0.9125 s take 73 frames, so they end at about frame
    // 148, inside the 160.
    for (int frame = 0; frame < 160; ++frame) {
        if (frame == 30)
            for (Sequence* s : {&steady, &full}) s->Goto(0.2f, true);
        if (frame == 60)
            for (Sequence* s : {&steady, &full}) s->PlayBackwards();
        if (frame == 75)
            for (Sequence* s : {&steady, &full}) s->PlayForward();
        Frames(1);
        expectSame(frame);
    }
    // Two empty lists would compare equal as well, so this makes sure that the end was really
    // reached.
    EXPECT_FALSE(completedAt["steady.done"].empty());
}
