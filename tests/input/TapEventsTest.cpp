// The tap events, polled once per frame, over a press and release of the primary pointer: the mouse
// button or the first finger.

#include "input/internal/TapEvents.h"
#include "platform/context/Context.h"
#include "platform/input/InputFeed.h"
#include "platform/loop/PlayerLoop.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using namespace Fernix;
using namespace Fernix::Input::Internal;
using Platform::InputFeed;
using Platform::Vector2;
using ::testing::ElementsAre;

namespace {

// Polls the four tap events against fed pointer input, with no host: the tests advance the player
// loop by hand, and an event raises itself only when CheckEvent finds its condition true in the
// current frame. Every listener adds its name to one shared list, so the expected lists follow the
// polling order: down, up, while down, while up.
class TapEventsTest : public ::testing::Test {
protected:
    TapEventsTest() {
        Listen(tapDown, "down");
        Listen(tapUp, "up");
        Listen(whileDown, "while down");
        Listen(whileUp, "while up");
    }
    void Listen(InputEvent<>& event, std::string name) {
        // The name is captured by value because the parameter is gone once Listen returns.
        event.Add([this, name] { raised.push_back(name); });
    }
    // One frame, then every event polled once; what was raised in it.
    std::vector<std::string> Frame() {
        Platform::PlayerLoop::AdvanceRealtime(1.0f / 80.0f);
        Platform::PlayerLoop::RunFrame(1.0f / 80.0f);
        // Cleared between the loop's frame and the polls, so the result holds only what these
        // polls raised.
        raised.clear();
        for (InputEvent<>* event :
             std::initializer_list<InputEvent<>*>{&tapDown, &tapUp, &whileDown, &whileUp})
            event->CheckEvent();
        return raised;
    }

    Platform::Context context;
    TapDownEvent tapDown;
    TapUpEvent tapUp;
    WhileTapDownEvent whileDown;
    WhileTapUpEvent whileUp;
    std::vector<std::string> raised;
};

} // namespace

TEST_F(TapEventsTest, EachEventRaisesItselfInTheFramesItsConditionHolds) {
    struct Pointer {
        const char* name;
        std::function<void()> press, release;
    };
    const Pointer pointers[] = {
        {"mouse", [] { InputFeed::MouseDown(0, Vector2(10, 10)); },
         [] { InputFeed::MouseUp(0, Vector2(10, 10)); }},
        {"finger", [] { InputFeed::PointerDown(1, Vector2(10, 10)); },
         [] { InputFeed::PointerUp(1, Vector2(10, 10)); }},
    };
    for (const Pointer& pointer : pointers) {
        SCOPED_TRACE(pointer.name);
        // Nothing is pressed yet; for the finger this also shows that the mouse's release left
        // nothing behind.
        EXPECT_THAT(Frame(), ElementsAre("while up"));
        pointer.press();
        EXPECT_THAT(Frame(), ElementsAre("down", "while down"));
        EXPECT_THAT(Frame(), ElementsAre("while down"));
        pointer.release();
        // In the frame of the release the pointer already counts as up, so "while down" is absent.
        EXPECT_THAT(Frame(), ElementsAre("up", "while up"));
        EXPECT_THAT(Frame(), ElementsAre("while up"));
    }
}

TEST_F(TapEventsTest, NothingIsRaisedUnlessTheEventIsPolled) {
    InputFeed::MouseDown(0, Vector2(10, 10));
    // Runs the loop directly, as Frame() would poll the events. The later poll still belongs to
    // this frame and so finds the press.
    Platform::PlayerLoop::RunFrame(1.0f / 80.0f);
    EXPECT_TRUE(raised.empty());
    tapDown.CheckEvent();
    EXPECT_THAT(raised, ElementsAre("down"));
}
