// The input manager in a running headless application: touches fed to the platform, swipes raised
// when the first touch ends.

#include "../platform/files/TempFolder.h"

#include "core/application/CoreSetup.h"
#include "core/application/GameManager.h"
#include "input/InputManager.h"
#include "input/InputSetup.h"
#include "platform/context/Context.h"
#include "platform/device/Device.h"
#include "platform/host/HeadlessHost.h"
#include "platform/input/InputFeed.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

using namespace Fernix;
using Input::InputManager;
using Input::SwipeDirection;
using Platform::InputFeed;
using Platform::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Feeds presses, moves, lifts and cancels to a headless application and checks which swipe
// directions the input manager raises. The constructor registers the types and hooks before the
// host starts, runs frames until the game is alive and then looks up the manager and listens to
// it. Each press and each lift gets a frame of its own, so a touch begins and ends in different
// frames, and swipes collects the directions in the order raised.
class InputManagerTest : public ::testing::Test {
protected:
    InputManagerTest() {
        Platform::Log::SetConsoleEnabled(false);
        Platform::Device::Settings().dataPath = data.Path().string();
        Core::RegisterCoreTypes();
        Input::RegisterInputTypes();
        Core::RegisterStartupHooks();
        Platform::HostOptions options;
        options.contentDir = std::string(FERNIX_INPUT_FIXTURES) + "/swipes";
        host = std::make_unique<Platform::HeadlessHost>(options);
        host->Start();
        while (!Core::GameManager::GameAlive())
            host->RunFrame();
        // The cast is unchecked: it relies on the input manager being the first active component
        // of the swipes fixture.
        manager = static_cast<InputManager*>(Core::GameManager::ActiveComponents()->front().Get());
        InputManager::OnSwipe().Add([this](SwipeDirection direction) { swipes.push_back(direction); });
    }

    // One finger pressed at `from` in one frame and lifted at `to` in the next.
    void Touch(int finger, Vector2 from, Vector2 to) {
        Press(finger, from);
        Lift(finger, to);
    }
    void Press(int finger, Vector2 at) {
        InputFeed::PointerDown(finger, at);
        host->RunFrame();
    }
    void Lift(int finger, Vector2 at) {
        InputFeed::PointerUp(finger, at);
        host->RunFrame();
    }

    // Members are destroyed in reverse order: the host goes before the context it runs in, and the
    // folder that holds its data goes last.
    Platform::Testing::TempFolder data;
    Platform::Context context;
    std::unique_ptr<Platform::HeadlessHost> host;
    InputManager* manager = nullptr;
    std::vector<SwipeDirection> swipes;
};

} // namespace

TEST_F(InputManagerTest, AnEndedTouchRaisesTheDirectionsOfItsMovementWhateverItsLength) {
    using enum SwipeDirection;
    struct Case {
        Vector2 from, to;
        float deadPoint;
        std::vector<SwipeDirection> expected;
    };
    // Y grows upwards, so 100 to 300 is up. Only the direction counts, so a single pixel from 100
    // to 99 is a full left swipe, while the diagonal, about (0.71, 0.71), is near no axis. A touch
    // that did not move gives (0, 0): below a dead point of 0.25 on both axes, hence down and
    // left, and above -0.25, hence up and right.
    const Case cases[] = {
        {{100, 100}, {100, 300}, 0.0f, {up}},
        {{100, 300}, {100, 100}, 0.0f, {down}},
        {{100, 100}, {300, 100}, 0.0f, {right}},
        {{100, 100}, {99, 100}, 0.0f, {left}},
        {{0, 0}, {100, 100}, 0.0f, {}},
        {{200, 200}, {200, 200}, 0.0f, {}},
        {{200, 200}, {200, 200}, 0.25f, {down, left}},
        {{200, 200}, {200, 200}, -0.25f, {up, right}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.ToString() + " to " + c.to.ToString() + " dead point " +
                     std::to_string(c.deadPoint));
        manager->deadPoint = c.deadPoint;
        swipes.clear();
        Touch(1, c.from, c.to);
        EXPECT_EQ(swipes, c.expected);
    }
    EXPECT_EQ(manager->firstPressPos, Vector2(200, 200));
    EXPECT_EQ(manager->secondPressPos, Vector2(200, 200));
}

TEST_F(InputManagerTest, OnlyTheFirstTouchCountsSoASecondFingerLiftingRaisesNothing) {
    Press(1, {100, 100});
    Press(2, {500, 500});
    // From 500 to 100 this would be a down swipe if the second finger counted.
    Lift(2, {500, 100});
    EXPECT_THAT(swipes, IsEmpty());
    Lift(1, {100, 400});
    EXPECT_THAT(swipes, ElementsAre(SwipeDirection::up));
    // The movement of (0, 300) is kept as a unit vector, (0, 1).
    EXPECT_EQ(manager->currentSwipe, Vector2::up);
}

TEST_F(InputManagerTest, ACancelledTouchRaisesNothing) {
    Press(1, {100, 100});
    InputFeed::PointerMove(1, {100, 400});
    host->RunFrame();
    InputFeed::PointerCancel(1);
    // The move of 300 upwards would have been a swipe if lifted. The second frame also catches one
    // raised a frame late.
    host->RunFrames(2);
    EXPECT_THAT(swipes, IsEmpty());
}
