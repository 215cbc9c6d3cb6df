// Swipes read while a jump runs: from the first touch's start to its end, within 30 degrees of an
// axis, against the dead point; and released arrow keys.

#include "support/BoardFixture.h"

#include "platform/input/InputFeed.h"

#include <gmock/gmock.h>

using namespace Skatepark;
using Fernix::Platform::InputFeed;
using Fernix::Platform::KeyCode;
using Fernix::Platform::Vector2;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using SwipeDirection = SkateboardController::SwipeDirection;

namespace {

// Feeds fake pointer and key input to a lone controller and compares the swipes it records in
// currentSequence. Touch supplies presses and releases, the parameterised cases vary the two
// points and deadPoint, and the other tests cover the swipe event, the arrow keys and the
// canDoTrick gate. The constructor opens that gate for each test, so a test that wants it closed
// must close it before sending input.
class SwipeReadingTest : public Testing::BoardFixture {
protected:
    SwipeReadingTest() { controller->canDoTrick = true; }

    // Runs a frame after the press and another after the release, so the controller meets them in
    // separate frames. No move is sent between; the release itself carries the end point.
    void Touch(Vector2 from, Vector2 to) {
        InputFeed::PointerDown(0, from);
        Frames(1);
        InputFeed::PointerUp(0, to);
        Frames(1);
    }
};

struct TouchCase {
    const char* name;
    Vector2 from, to;
    float deadPoint;
    // Compared in order and in full; an empty list means that nothing may be recorded.
    std::vector<SwipeDirection> expected;
};

class TouchCases : public SwipeReadingTest, public ::testing::WithParamInterface<TouchCase> {};

} // namespace

// Screen y grows upwards here, so 100 to 300 is up. Left moves a single unit and still counts,
// because direction matters and not length. At 45 degrees both parts are about 0.707, too far from
// either axis. A still touch has no direction, so both parts are 0: below a dead point of 0.3 that
// reads as down and left, above one of -0.3 as up and right.
INSTANTIATE_TEST_SUITE_P(
    Touches, TouchCases,
    ::testing::Values(TouchCase{"Up", {100, 100}, {100, 300}, 0.0f, {SwipeDirection::up}},
                      TouchCase{"Down", {100, 300}, {100, 100}, 0.0f, {SwipeDirection::down}},
                      TouchCase{"Left", {300, 100}, {299, 100}, 0.0f, {SwipeDirection::left}},
                      TouchCase{"Right", {100, 100}, {300, 100}, 0.0f, {SwipeDirection::right}},
                      TouchCase{"FortyFiveDegreesIsNoSwipe", {0, 0}, {100, 100}, 0.0f, {}},
                      // x = 0.5 exactly: not within the strict bound of an upward swipe.
                      TouchCase{"ThirtyDegreesOffVerticalIsNoSwipe", {0, 0}, {50, 86.60254f}, 0.0f, {}},
                      TouchCase{"AStillTouchIsNoSwipeAtZero", {200, 200}, {200, 200}, 0.0f, {}},
                      TouchCase{"AStillTouchIsDownAndLeftAboveZero",
                                {200, 200},
                                {200, 200},
                                0.3f,
                                {SwipeDirection::down, SwipeDirection::left}},
                      TouchCase{"AStillTouchIsUpAndRightBelowZero",
                                {200, 200},
                                {200, 200},
                                -0.3f,
                                {SwipeDirection::up, SwipeDirection::right}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(TouchCases, RecordsTheseSwipes) {
    controller->deadPoint = GetParam().deadPoint;
    Touch(GetParam().from, GetParam().to);
    EXPECT_THAT(controller->currentSequence, ElementsAreArray(GetParam().expected));
}

TEST_F(SwipeReadingTest, EachRecognisedSwipeIsRaisedAndLogged) {
    int raised = 0;
    SkateboardController::DidSwipeEvent().Add([&] { ++raised; });
    Touch({100, 100}, {100, 400});
    Touch({100, 100}, {400, 100});
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(log.Contains("up swipe"));
    EXPECT_TRUE(log.Contains("right swipe"));
}

TEST_F(SwipeReadingTest, KeysReleasedInOneFrameCountInTheOrderUpDownLeftRight) {
    // Pressed and released in the order right, left, up, so the expected up, left, right can't
    // come from the order of arrival.
    for (KeyCode key : {KeyCode::RightArrow, KeyCode::LeftArrow, KeyCode::UpArrow})
        InputFeed::KeyDown(key);
    Frames(1);
    EXPECT_THAT(controller->currentSequence, IsEmpty()) << "a key counts when it is released";
    // No frame runs between these releases, so the controller finds all three together and its own
    // order decides.
    for (KeyCode key : {KeyCode::RightArrow, KeyCode::LeftArrow, KeyCode::UpArrow})
        InputFeed::KeyUp(key);
    Frames(1);
    EXPECT_THAT(controller->currentSequence,
                ElementsAre(SwipeDirection::up, SwipeDirection::left, SwipeDirection::right));
}

TEST_F(SwipeReadingTest, NothingIsReadBetweenJumps) {
    // Undoes what the fixture's constructor set. Touch and key are both tried, since either could
    // record a swipe.
    controller->canDoTrick = false;
    Touch({100, 100}, {100, 300});
    InputFeed::KeyDown(KeyCode::DownArrow);
    Frames(1);
    InputFeed::KeyUp(KeyCode::DownArrow);
    Frames(1);
    EXPECT_THAT(controller->currentSequence, IsEmpty());
}
