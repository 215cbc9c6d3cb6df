#pragma once
// The game as it ships in the desktop host: wired as the game wires itself, over its own content, in
// a fresh context with an empty data folder, a quiet console and no internet, on the offscreen
// driver with the fixed clock at the game's own size, run until the game is ready. Rendering tests
// of the game play it as a player would, look at its pictures and find its UI's rectangles on them.

#include "../../platform/files/TempFolder.h"
#include "../DesktopFixture.h"

#include "GameSetup.h"
#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/device/Device.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "skatepark/board/SkateboardController.h"

#include <SDL.h>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameWindowFixture : public DesktopFixture {
protected:
    using SwipeDirection = Skatepark::SkateboardController::SwipeDirection;
    static constexpr Fernix::Desktop::PixelSize kShipped{720, 1280};

    Fernix::Desktop::DesktopOptions Options() const override {
        Fernix::Desktop::DesktopOptions options = DesktopFixture::Options();
        options.host.contentDir = FERNIX_CONTENT_DIR;
        options.host.seed = 7;
        options.window.game = kShipped;
        options.window.size = kShipped;
        options.keepPictures = false; // a read-back at this size costs more than the frame
        return options;
    }

    void SetUp() override {
        Fernix::Platform::Log::SetConsoleEnabled(false);
        Fernix::Platform::DeviceSettings& device = Fernix::Platform::Device::Settings();
        device.dataPath = data.Path().string();
        device.reachability = Fernix::Platform::InternetReachability::NotReachable;
        Skatepark::SetUpGame();
        DesktopFixture::SetUp();
        if (!host) return;
        ASSERT_TRUE(RunUntil(Fernix::Core::GameManager::GameAlive, 2.0)) << "the game did not become ready";
        Fernix::Core::GameplayObject::OnGameOver().Add([this] { ++gameOvers; });
    }

    void TearDown() override {
        if (host && !host->HasQuit()) host->Quit();
    }

    // Frames until `done` holds (checked after each frame); false when it did not within the time.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
        const double end = Fernix::Platform::Time::UnscaledTime() + maxSeconds;
        while (Fernix::Platform::Time::UnscaledTime() < end) {
            host->RunFrame();
            if (done()) return true;
        }
        return false;
    }
    void Seconds(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    // One more frame, and its picture.
    Fernix::Desktop::Picture Capture() {
        host->KeepPictures(true);
        host->RunFrame();
        host->KeepPictures(false);
        return host->LastFrame();
    }
    // Plays a script (docs/script-format.md) from now on.
    static void Play(const std::string& script) {
        Fernix::Platform::InputScriptPlayer::Play(Fernix::Platform::InputScript::Parse(script, "test"));
    }

    // The menu, once the start-up cover has gone.
    void WaitForMenu() {
        ASSERT_TRUE(RunUntil([] { return !Fernix::Platform::GameObject::Find("StartupCover(Clone)"); }, 8.0))
            << "the start-up cover stayed";
    }
    // From the menu, a tap that starts a game.
    void TapToPlay() {
        WaitForMenu();
        Play("tap 50% 50%\n");
        ASSERT_TRUE(RunUntil(Fernix::Core::GameplayObject::IsPlaying, 2.0)) << "the tap started no game";
    }
    // Until the next jump begins: its arrows show and swipes count.
    void WaitForJump() {
        ASSERT_TRUE(RunUntil([] { return Controller().canDoTrick; }, 10.0)) << "no jump began";
    }
    // The next jump with its trick swiped as shown (`land`) or its first swipe the wrong way, until
    // it is judged.
    void Jump(bool land) {
        WaitForJump();
        std::vector<SwipeDirection> swipes = Controller().generatedSequence.swipes;
        ASSERT_FALSE(swipes.empty());
        if (!land) swipes = {OppositeOf(swipes.front())};
        std::string script;
        for (const SwipeDirection swipe : swipes)
            script += std::string("swipe ") + Fernix::Input::SwipeDirectionName(swipe) + "\nwait 0.05\n";
        Play(script);
        ASSERT_TRUE(RunUntil([] { return !Controller().canDoTrick; }, 3.0)) << "the jump never ended";
    }
    // A new game with `landed` tricks landed, lost at the jump after, until the game is over (the
    // board thrown and gone).
    void PlayUntilGameOver(int landed = 0) {
        TapToPlay();
        for (int i = 0; i < landed; ++i)
            Jump(true);
        Jump(false);
        ASSERT_TRUE(RunUntil([this] { return gameOvers > 0; }, 5.0)) << "the game went on";
    }
    static Skatepark::SkateboardController& Controller() {
        return *Fernix::Platform::GameObject::FindObjectOfType<Skatepark::SkateboardController>(true);
    }

    // A tap at the middle of a screen rectangle, in whole pixels, and the two frames of the touch.
    void Tap(const Fernix::Platform::Rect& rect) {
        const Fernix::Platform::Vector2 centre = rect.Center();
        Play("tap " + std::to_string(std::lround(centre.x)) + " " + std::to_string(std::lround(centre.y)) +
             "\n");
        host->RunFrames(2);
    }
    // A left mouse button or a move with it held, at a game point, as the window reports it.
    static void PushMouse(Uint32 type, Fernix::Platform::Vector2 point) {
        SDL_Event event{};
        event.type = type;
        const int x = static_cast<int>(point.x), y = kShipped.height - 1 - static_cast<int>(point.y);
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }

    // The screen rectangles (game pixels, y up) of the active UI objects whose name starts so
    // (copies of a template are named after it).
    static std::vector<Fernix::Platform::Rect> ScreenRectsOf(std::string_view name) {
        std::vector<Fernix::Platform::Rect> rects;
        for (Fernix::Platform::GameObject* object : Fernix::Platform::GameObject::AllObjects(false))
            if (object->Name().starts_with(name))
                if (auto* rect = dynamic_cast<Fernix::Platform::RectTransform*>(&object->GetTransform()))
                    rects.push_back(Fernix::Platform::RectTransformUtility::ScreenRect(*rect));
        return rects;
    }
    // The screen rectangle of the one such object (a test failure when there are none or several).
    static Fernix::Platform::Rect OnlyRectOf(std::string_view name) {
        const std::vector<Fernix::Platform::Rect> rects = ScreenRectsOf(name);
        EXPECT_EQ(rects.size(), 1u) << name;
        return rects.empty() ? Fernix::Platform::Rect() : rects.front();
    }

    Fernix::Platform::Testing::TempFolder data;
    int gameOvers = 0;
};
