/*
 * Checks how raw events fed through InputFeed become the per-frame state that Input reports. The
 * tests feed events, run a frame and then read, in that order. When several events for one finger
 * or key arrive between two frames, a release is held back until its press has been seen. Mouse
 * and touch also drive each other, so some tests feed one and read the other.
 */
#include "platform/input/Input.h"
#include "platform/context/Context.h"
#include "platform/input/InputFeed.h"
#include "platform/input/Screen.h"
#include "platform/loop/PlayerLoop.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Fernix::Platform;

namespace {

constexpr float kFrame = 1.0f / 80.0f;

class InputTest : public ::testing::Test {
protected:
    // Runs the loop first and moves the clock after, so events fed before the call show up when it
    // returns.
    static void Frame() {
        PlayerLoop::RunFrame(kFrame);
        PlayerLoop::AdvanceRealtime(kFrame);
    }

    // One letter per touch this frame, in index order: B(egan) M(oved) S(tationary) E(nded) C(anceled).
    static std::string Phases() {
        // The phase value is used as an index, so the letters must stand in the order of
        // TouchPhase, starting from 0.
        std::string letters;
        for (int i = 0; i < Input::TouchCount(); ++i)
            letters += "BMSEC"[static_cast<int>(Input::GetTouch(i).phase)];
        return letters;
    }

    Context context;
};

TEST_F(InputTest, DragReportsBeganMovedStationaryEndedWithDeltas) {
    InputFeed::PointerDown(0, {100, 100});
    Frame();
    ASSERT_EQ(Phases(), "B");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 100));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);

    InputFeed::PointerMove(0, {150, 120});
    Frame();
    ASSERT_EQ(Phases(), "M");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(50, 20));
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, kFrame);

    // Nothing was fed, so the finger stays listed as stationary at its old place, with no leftover
    // delta.
    Frame();
    ASSERT_EQ(Phases(), "S");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(150, 120));

    // Moves between two frames add up into one Moved; the delta time spans the quiet frame.
    InputFeed::PointerMove(0, {160, 130});
    // From the last reported (150, 120) to (170, 150) makes (20, 30).
    InputFeed::PointerMove(0, {170, 150});
    Frame();
    ASSERT_EQ(Phases(), "M");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 30));
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, 2 * kFrame);

    // The release brings its own position, and the way there counts as movement: 180 - 170 = 10.
    InputFeed::PointerUp(0, {180, 150});
    Frame();
    ASSERT_EQ(Phases(), "E");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(180, 150));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));

    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

struct BetweenFramesCase {
    const char* name;
    std::function<void()> feed; // all of it between two frames
    std::vector<std::string> framePhases;
};

TEST_F(InputTest, EventsBetweenTwoFramesAreSpreadSoEachChangeIsSeen) {
    // A release waits until its press was seen, so two taps need four frames. A move between press
    // and release gets no frame of its own, as the list B, E shows. Waiting concerns one finger
    // only: in the two-finger case both begin in the first frame, then finger 1 ends while finger
    // 2 is stationary. An empty string means no touch is left.
    const std::vector<BetweenFramesCase> cases = {
        {"press and release",
         [] {
             InputFeed::PointerDown(0, {10, 10});
             InputFeed::PointerUp(0, {10, 10});
         },
         {"B", "E", ""}},
        {"press, move and release",
         [] {
             InputFeed::PointerDown(0, {10, 10});
             InputFeed::PointerMove(0, {40, 10});
             InputFeed::PointerUp(0, {50, 10});
         },
         {"B", "E", ""}},
        {"tap twice",
         [] {
             for (int i = 0; i < 2; ++i) {
                 InputFeed::PointerDown(0, {10, 10});
                 InputFeed::PointerUp(0, {10, 10});
             }
         },
         {"B", "E", "B", "E", ""}},
        {"press and cancel",
         [] {
             InputFeed::PointerDown(0, {10, 10});
             InputFeed::PointerCancel(0);
         },
         {"B", "C", ""}},
        {"one finger waits, the other goes on",
         [] {
             InputFeed::PointerDown(1, {10, 10});
             InputFeed::PointerUp(1, {10, 10});
             InputFeed::PointerDown(2, {90, 90});
         },
         {"BB", "ES", "S"}},
        {"stray move and release of a finger that is not down",
         [] {
             InputFeed::PointerMove(4, {10, 10});
             InputFeed::PointerUp(4, {10, 10});
         },
         {""}},
    };
    for (const BetweenFramesCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each case starts with new state; without it the finger still down at the end of the
        // two-finger case would show up in the next.
        Context fresh;
        testCase.feed();
        for (const std::string& expected : testCase.framePhases) {
            Frame();
            EXPECT_EQ(Phases(), expected);
        }
    }
}

TEST_F(InputTest, SecondFingerKeepsItsIdAndTheFirstStaysAtIndexZero) {
    // The higher id goes down first, so order by arrival and order by id differ and the test can
    // tell them apart.
    InputFeed::PointerDown(7, {10, 10});
    Frame();
    InputFeed::PointerDown(3, {500, 900});
    Frame();
    ASSERT_EQ(Phases(), "SB");
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);

    InputFeed::PointerUp(3, {500, 900});
    Frame();
    EXPECT_EQ(Phases(), "SE");
    Frame();
    ASSERT_EQ(Phases(), "S");
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
}

TEST_F(InputTest, KeyDownAndUpAreTrueForExactlyOneFrame) {
    // GetKey holds as long as the key is down, while GetKeyDown and AnyKeyDown report just the
    // frame of the change.
    InputFeed::KeyDown(KeyCode::LeftArrow);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::RightArrow));

    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::AnyKeyDown());
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));

    InputFeed::KeyUp(KeyCode::LeftArrow);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));

    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::LeftArrow));
}

TEST_F(InputTest, KeyPressedAndReleasedBetweenFramesIsDownThenUp) {
    // The releases wait a frame behind their presses, but the two keys do not hold each other up:
    // both go down in the first frame.
    InputFeed::KeyDown(KeyCode::UpArrow);
    InputFeed::KeyUp(KeyCode::UpArrow);
    InputFeed::KeyDown(KeyCode::DownArrow);
    InputFeed::KeyUp(KeyCode::DownArrow);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::UpArrow));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::DownArrow));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::UpArrow));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::UpArrow));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::DownArrow));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::UpArrow));
}

TEST_F(InputTest, MouseDragIsTouchZeroAndTheMouseButton) {
    InputFeed::MouseMove({5, 5}); // no button: no touch
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vector2(5, 5));

    // Button 0 acts as finger 0, and its press counts for AnyKeyDown like a key.
    InputFeed::MouseDown(0, {100, 200});
    Frame();
    ASSERT_EQ(Phases(), "B");
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::AnyKeyDown());

    InputFeed::MouseMove({100, 400});
    Frame();
    ASSERT_EQ(Phases(), "M");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 400));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    InputFeed::MouseUp(0, {100, 450});
    Frame();
    EXPECT_EQ(Phases(), "E");
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 450));
}

TEST_F(InputTest, OtherButtonsAndTheSwitchedOffSettingMakeNoTouch) {
    InputFeed::MouseDown(1, {10, 10});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::TouchCount(), 0);

    Input::SetMouseSimulatesTouch(false);
    // The button itself still reports; the setting takes away just the touch.
    InputFeed::MouseDown(0, {10, 10});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, FirstFingerDrivesThePrimaryMouseButton) {
    // Finger 5 comes first and so drives the mouse; the press, move and release of finger 6 leave
    // position and button alone.
    InputFeed::PointerDown(5, {30, 40});
    InputFeed::PointerDown(6, {300, 400});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(30, 40));

    InputFeed::PointerMove(6, {310, 410}); // not the primary finger
    InputFeed::PointerMove(5, {35, 45});
    Frame();
    EXPECT_EQ(Input::MousePosition(), Vector2(35, 45));

    InputFeed::PointerUp(6, {310, 410});
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    InputFeed::PointerUp(5, {35, 45});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, QuickTapsNearEachOtherCountUp) {
    // Press and release go in together, so the first frame shows the press, where the count is
    // read, and the second shows the release and leaves nothing for the next tap.
    const auto tapAt = [](Vector2 position) {
        InputFeed::PointerDown(0, position);
        InputFeed::PointerUp(0, position);
        Frame();
        const int count = Input::GetTouch(0).tapCount;
        Frame();
        return count;
    };
    EXPECT_EQ(tapAt({100, 100}), 1);
    EXPECT_EQ(tapAt({105, 100}), 2);
    EXPECT_EQ(tapAt({600, 1000}), 1); // too far from the last
    // The next tap hits the same spot as the last, so only the time can restart the count: 40
    // frames of 1/80 s.
    for (int i = 0; i < 40; ++i)
        Frame(); // half a second: too late
    EXPECT_EQ(tapAt({600, 1000}), 1);
}

TEST_F(InputTest, FrameSourceFeedsAreSeenInTheSameFrame) {
    // The source runs inside the frame, before input is worked out, so its press shows in that
    // very frame.
    const int source = InputFeed::AddFrameSource([] { InputFeed::KeyDown(KeyCode::Space); });
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // Left in place, it would press Space again in the next frame, next to the release.
    InputFeed::RemoveFrameSource(source);
    InputFeed::KeyUp(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, BadArgumentsThrowClearErrors) {
    // The inner catch checks the text and throws again, so EXPECT_THROW can check the type as
    // well.
    EXPECT_THROW(
        {
            try {
                Input::GetTouch(0);
            } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "touch 0 does not exist (0 touches this frame)");
                throw;
            }
        },
        std::out_of_range);
    EXPECT_THROW(Input::GetMouseButton(3), std::out_of_range);
    EXPECT_THROW(Input::GetMouseButtonDown(-1), std::out_of_range);
    EXPECT_THROW(InputFeed::MouseDown(5, {0, 0}), std::out_of_range);
    EXPECT_THROW(Screen::SetSize(0, 1280), std::invalid_argument);
    EXPECT_THROW(Screen::SetDpi(0.0f), std::invalid_argument);
}

TEST(KeyCode, EveryNameReadsBackInAnyCase) {
// FERNIX_KEY_CODES applies this to its keys. Adding x, as in Spacex, checks that a longer word is
// not taken for the key it begins with.
#define FERNIX_KEY_CODE_CHECK(name, value)                                                                   \
    EXPECT_EQ(KeyCodeFromName(KeyCodeName(KeyCode::name)), KeyCode::name);                                   \
    EXPECT_EQ(KeyCodeFromName(#name "x"), std::nullopt);
    FERNIX_KEY_CODES(FERNIX_KEY_CODE_CHECK)
#undef FERNIX_KEY_CODE_CHECK
    EXPECT_EQ(KeyCodeFromName("uparrow"), KeyCode::UpArrow);
    EXPECT_EQ(KeyCodeFromName("7"), KeyCode::Alpha7);
    EXPECT_EQ(KeyCodeFromName(""), std::nullopt);
    // This needs 1000 to stay a value without a key; such a value gives an empty name.
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(1000)), "");
}

} // namespace
