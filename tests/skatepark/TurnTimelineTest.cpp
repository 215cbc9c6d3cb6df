// A turn near the lip on the shipped game, frame by frame: each step of its timeline comes within a
// frame of its time, from the arrows at the lip to the verdict at the landing.

#include "support/SkateparkRun.h"

#include "platform/loop/Time.h"
#include "skatepark/park/CameraController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Skatepark;
using Fernix::Platform::Time;

namespace {

// What the board is doing at the end of one frame of the turn, `time` seconds after the start of
// the frame the turn began in.
struct TurnFrame {
    double time;
    float speedMultiplier;
    float minDistance;
    bool forward;
    bool turning;
    bool readingSwipes;
    bool cameraFollows;
};

class TurnTimelineTest : public ::testing::Test {
protected:
    // Starts a game, waits for the first turn, swipes its trick and records every frame of the turn
    // up to the frame it ends in.
    void RecordFirstTurn() {
        SkateboardMovement::ChangeSidesEvent().Add([this] { began = true; });
        SkateboardMovement::TrickJudgedEvent().Add([this](const TrickResult& result) {
            verdicts.push_back(result.landed);
            judgedAt = Time::GameTime();
        });
        run.Game().CallStartGame();
        ASSERT_TRUE(run.RunUntil([this] { return began; }, 10.0)) << "no turn began";
        turnStart = Time::GameTime() - Time::DeltaTime();
        std::string script;
        for (const SkateboardController::SwipeDirection swipe : run.Controller().generatedSequence.swipes)
            script += std::string("swipe ") + SwipeDirectionName(swipe) + "\nwait 0.05\n";
        run.Play(script);
        frames.push_back(Record());
        while (frames.back().turning && frames.back().time < 3.0) {
            run.Frames(1);
            frames.push_back(Record());
        }
    }

    TurnFrame Record() const {
        const SkateboardMovement& movement = run.Movement();
        return {Time::GameTime() - turnStart,
                movement.speedMultiplier,
                movement.minDistance,
                movement.forward,
                movement.changeSides,
                run.Controller().canDoTrick,
                CameraController::Instance()->shouldFollow};
    }

    // The time of the first recorded frame that meets `condition`, or -1.
    template <class Condition> double FirstTime(Condition condition) const {
        for (const TurnFrame& frame : frames)
            if (condition(frame)) return frame.time;
        return -1.0;
    }

    // Whether `time` is that of the first frame at or after `at`.
    static ::testing::AssertionResult FirstFrameFrom(double time, double at) {
        constexpr double kFrame = 1.0 / 80.0, kSlack = 1e-6;
        if (time >= at - kSlack && time < at + kFrame - kSlack) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "at " << time << " s, not on the first frame from " << at << " s";
    }

    Testing::SkateparkRun run;
    bool began = false;
    double turnStart = 0.0;
    std::vector<TurnFrame> frames;
    std::vector<bool> verdicts;
    double judgedAt = -1.0;
};

} // namespace

TEST_F(TurnTimelineTest, SlowsDownAnimatesHoversReversesSpeedsUpAndIsJudgedOnTime) {
    RecordFirstTurn();
    ASSERT_FALSE(frames.empty());
    ASSERT_FALSE(frames.back().turning) << "the turn ends";
    const float speed = frames.front().speedMultiplier;
    EXPECT_EQ(speed, 1.0f);

    // The slow-down starts from the speed it finds at 0.1 s, so the frame after shows it.
    EXPECT_TRUE(FirstFrameFrom(FirstTime([&](const TurnFrame& f) { return f.speedMultiplier < speed; }),
                               0.1 + 1.0 / 80.0))
        << "slowing down";
    EXPECT_TRUE(FirstFrameFrom(FirstTime([](const TurnFrame& f) { return f.cameraFollows; }), 0.3))
        << "the trick animation and the camera";
    EXPECT_TRUE(FirstFrameFrom(FirstTime([](const TurnFrame& f) { return f.speedMultiplier == 0.5f; }), 0.9))
        << "hovering at half speed";
    const double reversedAt = FirstTime([](const TurnFrame& f) { return !f.forward; });
    EXPECT_TRUE(FirstFrameFrom(reversedAt, 1.0)) << "the way back";
    EXPECT_TRUE(FirstFrameFrom(frames.back().time, 1.8)) << "the landing";
    EXPECT_NEAR(judgedAt - turnStart, frames.back().time, 1e-9) << "judged as it lands";
    EXPECT_EQ(verdicts, std::vector<bool>{true});

    for (std::size_t i = 1; i + 1 < frames.size(); ++i) {
        const TurnFrame& before = frames[i - 1];
        const TurnFrame& frame = frames[i];
        SCOPED_TRACE("at " + std::to_string(frame.time) + " s");
        EXPECT_TRUE(frame.turning && frame.readingSwipes);
        EXPECT_EQ(frame.minDistance, 1.5f) << "drawn on from further off";
        if (frame.time < reversedAt - 1e-9) {
            EXPECT_LE(frame.speedMultiplier, before.speedMultiplier) << "only slower on the way up";
        } else if (frame.time > reversedAt + 1e-9) {
            EXPECT_GT(frame.speedMultiplier, before.speedMultiplier) << "faster and faster on the way back";
        } else {
            EXPECT_NEAR(frame.speedMultiplier, 0.2f, 0.01f) << "the way back starts slower than the hover";
        }
    }
    const TurnFrame& landing = frames.back();
    EXPECT_FALSE(landing.readingSwipes);
    EXPECT_FALSE(landing.cameraFollows);
    EXPECT_EQ(landing.speedMultiplier, speed);
    EXPECT_NEAR(landing.minDistance, SkateboardMovement::kResetMinDistance + 0.02f, 1e-6f)
        << "put back before the landing brings the board ahead sooner";
}
