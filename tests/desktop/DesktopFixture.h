#pragma once
// A desktop host on the offscreen video driver with a fixed clock, for rendering tests. Skips the
// test when this machine cannot make a GL 3.3 window.

#include "desktop/host/DesktopHost.h"
#include "desktop/window/DesktopError.h"
#include "platform/context/Context.h"
#include "platform/math/Color32.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

// Picks the offscreen video driver unless one is chosen, and keeps SDL's video and GL library
// loaded for the rest of the test process: Mesa's software driver leaves memory behind when it
// is unloaded, which the leak checker of the sanitizer build would report as ours.
inline void UseOffscreenVideo() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    static const bool kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    (void)kept;
}

class DesktopFixture : public ::testing::Test {
protected:
    static constexpr Fernix::Desktop::PixelSize kGame{360, 640};

    void SetUp() override {
        UseOffscreenVideo();
        host = std::make_unique<Fernix::Desktop::DesktopHost>(Options());
        try {
            host->Start();
        } catch (const Fernix::Desktop::DesktopError& error) {
            host.reset();
            GTEST_SKIP() << "no GL window here: " << error.what();
        }
    }

    virtual Fernix::Desktop::DesktopOptions Options() const {
        Fernix::Desktop::DesktopOptions options;
        options.clock = Fernix::Desktop::DesktopClock::Fixed;
        options.window.game = kGame;
        options.window.size = kGame;
        options.sound = false;
        options.keepPictures = true;
        return options;
    }

    // The picture after `frames` more frames.
    Fernix::Desktop::Picture Render(int frames = 1) {
        host->RunFrames(frames);
        return host->LastFrame();
    }

    Fernix::Platform::Context context;
    std::unique_ptr<Fernix::Desktop::DesktopHost> host;
};

// Colours within a few steps of each other on every channel.
inline ::testing::AssertionResult Near(Fernix::Platform::Color32 actual, Fernix::Platform::Color32 expected,
                                       int tolerance = 6) {
    const auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << +actual.r << ", " << +actual.g << ", " << +actual.b << ") is not near (" << +expected.r
           << ", " << +expected.g << ", " << +expected.b << ")";
}

// The pixel at a game point (origin bottom-left, y up) of a picture, whose rows run top down.
inline Fernix::Platform::Color32 PixelAt(const Fernix::Desktop::Picture& picture,
                                         Fernix::Platform::Vector2 point) {
    return picture.At(static_cast<int>(point.x), picture.size.height - 1 - static_cast<int>(point.y));
}

// Pixels of a game rectangle near a colour.
inline int PixelsNear(const Fernix::Desktop::Picture& picture, const Fernix::Platform::Rect& area,
                      Fernix::Platform::Color32 colour, int tolerance = 6) {
    int count = 0;
    for (int y = static_cast<int>(area.YMin()); y < static_cast<int>(area.YMax()); ++y)
        for (int x = static_cast<int>(area.XMin()); x < static_cast<int>(area.XMax()); ++x)
            count += static_cast<bool>(
                Near(PixelAt(picture, {static_cast<float>(x), static_cast<float>(y)}), colour, tolerance));
    return count;
}
