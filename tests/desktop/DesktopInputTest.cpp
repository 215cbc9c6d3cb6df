/*
 * Drives the desktop host with synthetic SDL events and checks what reaches the game's input, its
 * UI and its quit state. Events are queued first and take effect when the host next runs frames,
 * so each push is followed by a render or a run before anything is checked.
 */
#include "DesktopFixture.h"
#include "platform/haptics/Haptics.h"
#include "platform/host/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <SDL.h>

using namespace Fernix::Desktop;
using namespace Fernix::Platform;

namespace {

class DesktopInputTest : public DesktopFixture {
protected:
    // Takes window coordinates, whose y runs down from the top. Motion and button events keep
    // their position in different members of the SDL_Event union, hence the branch.
    static void Push(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x, event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x, event.button.y = y;
        }
        SDL_PushEvent(&event);
    }
};

TEST_F(DesktopInputTest, AMouseClickInTheWindowPressesTheButtonUnderIt) {
    GameObject* root = GameObject::Create("Canvas", TypeOf<RectTransform>());
    root->AddComponent<Canvas>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* object = GameObject::Create("Play", TypeOf<RectTransform>());
    auto& rect = static_cast<RectTransform&>(object->GetTransform());
    rect.SetParent(&root->GetTransform(), false);
    rect.SetSizeDelta({100, 60});
    rect.SetAnchoredPosition({0, -200}); // 120 pixels from the bottom of the 640 high window
    object->AddComponent<Image>();
    int clicks = 0;
    object->AddComponent<Button>()->onClick += [&] { ++clicks; };
    Render();

    // The window is 640 high, so y 520 from the top is game y 640 - 520 = 120, the middle of the
    // button.
    Push(SDL_MOUSEBUTTONDOWN, 180, 520);
    Render();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(180, 120));
    Push(SDL_MOUSEBUTTONUP, 180, 520);
    Render();
    EXPECT_EQ(clicks, 1);

    // Pressed off the button and released on it: no click.
    Push(SDL_MOUSEBUTTONDOWN, 20, 20);
    // Queued together with the press, so one frame handles both in order: down off the button,
    // then over it.
    Push(SDL_MOUSEMOTION, 180, 520);
    Render();
    Push(SDL_MOUSEBUTTONUP, 180, 520);
    Render();
    EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopInputTest, ClosingTheWindowEndsTheRunThroughTheQuitNotification) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit event is already waiting, so the run ends after a single frame.
    host->RunToEnd();
    EXPECT_TRUE(host->HasQuit());
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(host->FramesRun(), 1);
}

// Without a motor a played pattern goes nowhere, and nothing keeps it for an hour of play.
TEST_F(DesktopInputTest, TheDesktopHasNoVibrationAndKeepsNoRecordOfIt) {
    Haptics::Play(HapticPattern::Nope);
    EXPECT_EQ(Haptics::Headless(), nullptr);
}

} // namespace
