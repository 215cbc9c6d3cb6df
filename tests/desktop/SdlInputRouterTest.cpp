/*
 * Hand-built SDL events go into the router, and the tests read back what the game would see
 * through Input. Events are routed first and a frame is run after them; touches and the down and
 * up edges of keys are then read before the next frame replaces them. Positions pass through a
 * letterbox, from window pixels with y down to game pixels with y up. The router's return value is
 * a separate path: true means the window was asked to close, while Escape goes through the back
 * handlers instead.
 */
#include "desktop/input/SdlInputRouter.h"
#include "platform/context/Context.h"
#include "platform/host/Application.h"
#include "platform/input/Input.h"
#include "platform/loop/PlayerLoop.h"

#include <gtest/gtest.h>
#include <string>

using namespace Fernix::Desktop;
using namespace Fernix::Platform;

namespace {

// A wide window, bars left and right: the picture spans x 656..1264 of 1920, all of the height.
const Letterbox kWideWindow({720, 1280}, {1920, 1080}, {1920, 1080});
// Game pixels per window pixel, about 1.185: the picture's 1280 rows fill the window's 1080.
constexpr float kGameScale = 1280.0f / 1080.0f;

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// The event's button state stays zero, so a drag is known only from the press routed before it.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window, y down. Here (0.5, 0.25) is window point
// (960, 270), which is game point (360, 960).
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 7;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Only the keycode is filled in; the scancode stays zero, so the router has to go by the keycode.
SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

class SdlInputRouterTest : public ::testing::Test {
protected:
    // Also checks that the event does not ask to quit; tests where it may do so call the router
    // directly.
    void Route(const SDL_Event& event) { EXPECT_FALSE(router.Route(event)); }
    static void Frame() { PlayerLoop::RunFrame(1.0f / 80.0f); }

    // "finger:phase" for each touch this frame.
    static std::string Touches() {
        std::string text;
        for (int i = 0; i < Input::TouchCount(); ++i) {
            // The phase's number picks its letter, so the string must follow the enum's order.
            // Each entry ends in a space, and no touches give an empty string.
            const Touch touch = Input::GetTouch(i);
            text += std::to_string(touch.fingerId) + ":" + "BMSEC"[static_cast<int>(touch.phase)] + " ";
        }
        return text;
    }

    Context context;
    SdlInputRouter router{kWideWindow};
};

TEST_F(SdlInputRouterTest, AMouseDragIsOneTouchInGamePixelsWithYUp) {
    Route(MouseButton(SDL_MOUSEBUTTONDOWN, 960, 540));
    Frame();
    ASSERT_EQ(Touches(), "0:B ");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(360, 640));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    // Up by 100 window pixels is up by about 118.5 game pixels, so y grows although SDL's y fell.
    Route(MouseMotion(960, 440));
    Frame();
    ASSERT_EQ(Touches(), "0:M ");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(360, 640 + 100 * kGameScale));

    // Released off the picture, on the bar: the touch ends on the picture's edge.
    Route(MouseButton(SDL_MOUSEBUTTONUP, 100, 440));
    // Window x 100 lies left of the picture's edge at 656, so x is held at 0 while y keeps its
    // value.
    Frame();
    ASSERT_EQ(Touches(), "0:E ");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0, 640 + 100 * kGameScale));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlInputRouterTest, APressOnABarIsNotTheGames) {
    // The release lands on the picture, but its press did not, so neither half reaches the game.
    Route(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 540));
    Route(MouseButton(SDL_MOUSEBUTTONUP, 960, 540));
    Frame();
    EXPECT_EQ(Touches(), "");
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlInputRouterTest, RealTouchesHaveTheirOwnFingersAndTheirMouseCopiesAreDropped) {
    Route(Finger(SDL_FINGERDOWN, 501, 0.5f, 0.5f));
    Route(MouseButton(SDL_MOUSEBUTTONDOWN, 960, 540, SDL_TOUCH_MOUSEID));
    Route(Finger(SDL_FINGERDOWN, 502, 0.5f, 0.25f));
    Frame();
    // Finger numbers start at 1, apart from the mouse's 0. A mouse copy let through would show up
    // as an extra touch.
    ASSERT_EQ(Touches(), "1:B 2:B ");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(360, 640));
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(360, 960));

    // Finger 1 lifts; the next new finger takes the lowest free number.
    Route(Finger(SDL_FINGERUP, 501, 0.5f, 0.5f));
    Route(MouseButton(SDL_MOUSEBUTTONUP, 960, 540, SDL_TOUCH_MOUSEID));
    // This frame reports the lifted finger's end; after it, number 1 is free for finger 503.
    Frame();
    Route(Finger(SDL_FINGERDOWN, 503, 0.5f, 0.5f));
    Route(Finger(SDL_FINGERMOTION, 502, 0.5f, 0.0f));
    Frame();
    // Touches are listed by age, not by number: finger 502 was down first, so 2 comes before the
    // reused 1.
    EXPECT_EQ(Touches(), "2:M 1:B ");
}

TEST_F(SdlInputRouterTest, KeysArriveWithoutTheirRepeats) {
    Route(Key(SDL_KEYDOWN, SDLK_LEFT));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    Route(Key(SDL_KEYDOWN, SDLK_LEFT, true));
    Frame();
    // The repeat must not make a second press, yet the key still counts as held.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    Route(Key(SDL_KEYUP, SDLK_LEFT));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
}

TEST_F(SdlInputRouterTest, ClosingTheWindowAsksToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // Closing comes in two forms, the application's quit and the window's own close event; either
    // one must return true.
    EXPECT_TRUE(router.Route(quit));
    EXPECT_TRUE(router.Route(close));
    EXPECT_FALSE(router.Route(Key(SDL_KEYDOWN, SDLK_SPACE)));
}

TEST_F(SdlInputRouterTest, EscapeIsTheBackWhichQuitsOnlyWhenNothingUsesIt) {
    int dialogsOpen = 2;
    // Returning true means the back was used. Two dialogs take two presses, 2 to 1 to 0, and the
    // third finds nothing to close.
    Application::AddBackHandler([&] {
        if (dialogsOpen == 0) return false;
        --dialogsOpen;
        return true;
    });
    for (const int left : {1, 0}) {
        EXPECT_FALSE(router.Route(Key(SDL_KEYDOWN, SDLK_ESCAPE)));
        EXPECT_EQ(dialogsOpen, left);
        EXPECT_FALSE(PlayerLoop::QuitRequested()) << "a dialog was closed";
    }
    // The quit shows in the player loop within the same call, with no frame run in between.
    router.Route(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(PlayerLoop::QuitRequested()) << "nothing left to close";
}

} // namespace
