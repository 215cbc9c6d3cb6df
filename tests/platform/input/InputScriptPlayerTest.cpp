/*
 * Plays short scripts through whole frames and checks what Input reports and when. Play parses the
 * text and hands the events to InputScriptPlayer; each Frame call then runs one loop step and
 * moves the clock by hand, so times are predictable and no test has to wait. Script times count
 * from the Play call, and results are read after a frame has run.
 */
#include "platform/input/InputScriptPlayer.h"
#include "platform/context/Context.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/Screen.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/loop/Time.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace Fernix::Platform;

namespace {

// This is 0.0125 s, so the script times used here fall on whole frames: 0.1 s is 8 frames, 0.25 s
// is 20.
constexpr double kFrame = 1.0 / 80.0;

class InputScriptPlayerTest : public ::testing::Test {
protected:
    static void Play(const char* script) { InputScriptPlayer::Play(InputScript::Parse(script, "test.txt")); }

    // Real time at which this frame ran.
    static double Frame() {
        // Read before the clock moves on, so it is the time the frame itself worked with.
        const double frameTime = Time::RealtimeSinceStartup();
        PlayerLoop::RunFrame(static_cast<float>(kFrame));
        PlayerLoop::AdvanceRealtime(kFrame);
        return frameTime;
    }

    // GetTouch throws for an index that does not exist, so the count comes first.
    static std::optional<Touch> FirstTouch() {
        return Input::TouchCount() > 0 ? std::optional(Input::GetTouch(0)) : std::nullopt;
    }

    Context context;
};

TEST_F(InputScriptPlayerTest, SwipeIsDeliveredOverSeveralFramesAtItsTime) {
    Play("at 0.1 swipe right from 100 500 distance 300 duration 0.15");
    struct Seen {
        double time;
        Touch touch;
    };
    std::vector<Seen> seen;
    for (int i = 0; i < 40; ++i) {
        const double time = Frame();
        if (const std::optional<Touch> touch = FirstTouch()) seen.push_back({time, *touch});
    }

    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front().touch.phase, TouchPhase::Began);
    EXPECT_NEAR(seen.front().time, 0.1, 1e-9);
    EXPECT_EQ(seen.front().touch.position, Vector2(100, 500));
    EXPECT_EQ(seen.back().touch.phase, TouchPhase::Ended);
    // The end shows in the first frame at or after 0.25 s; the tiny slack covers rounding in the
    // summed frame times.
    EXPECT_GE(seen.back().time, 0.25 - 1e-9);
    EXPECT_LT(seen.back().time, 0.25 + kFrame);
    EXPECT_EQ(seen.back().touch.position, Vector2(400, 500));
    // Every frame in between shows the finger moving right.
    for (std::size_t i = 1; i + 1 < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].touch.phase, TouchPhase::Moved);
        EXPECT_GT(seen[i].touch.deltaPosition.x, 0.0f);
        EXPECT_FLOAT_EQ(seen[i].touch.position.y, 500.0f);
    }
    EXPECT_TRUE(InputScriptPlayer::Finished());
}

TEST_F(InputScriptPlayerTest, PercentagesFollowTheScreenAndTapsAlsoPressTheMouse) {
    Screen::SetSize(1000, 2000);
    Play("tap 50% 25%");
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(500, 500));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Press and release share one script time, yet the release waits a frame so that both are
    // seen.
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputScriptPlayerTest, KeyPressThenQuitAtItsTime) {
    Play("key press RightArrow\nwait 0.5\nquit");
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::RightArrow));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::RightArrow));

    double quitAt = -1.0;
    for (int i = 0; i < 80 && quitAt < 0.0; ++i) {
        const double time = Frame();
        if (PlayerLoop::QuitRequested()) quitAt = time;
    }
    EXPECT_NEAR(quitAt, 0.5, 1e-9);
}

TEST_F(InputScriptPlayerTest, TimesCountFromWhenPlayingStarts) {
    for (int i = 0; i < 10; ++i)
        Frame();
    Play("wait 0.05\nkey press Space");
    const double start = Time::RealtimeSinceStartup();
    double downAt = -1.0;
    for (int i = 0; i < 10 && downAt < 0.0; ++i) {
        const double time = Frame();
        if (Input::GetKeyDown(KeyCode::Space)) downAt = time;
    }
    EXPECT_NEAR(downAt - start, 0.05, 1e-9);
    // The release of Space shows only in the next frame, but the player has already handed it over
    // and counts as finished.
    EXPECT_TRUE(InputScriptPlayer::Finished());
}

} // namespace
