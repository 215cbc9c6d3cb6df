#pragma once
// Runs the player loop in a window: real time measured frame by frame and paced to the target
// frame rate, SDL input fed to the engine, the scene and UI drawn with OpenGL, sound through the
// sound card, the ads the game asks for played on screen. It starts and quits like the headless
// host: start-up hooks first, and every way out (closing the window, Escape, a limit, the game
// asking) goes through the quit notification, so the save is written.

#include "desktop/ads/AdTexts.h"
#include "desktop/ads/EmulatedAdNetwork.h"
#include "desktop/capture/Screenshot.h"
#include "desktop/window/GameWindow.h"
#include "platform/host/FrameStats.h"
#include "platform/host/HeadlessHost.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Fernix::Desktop {

enum class DesktopClock {
    RealTime, // measured frame times, paced to Time::TargetFrameRate
    Fixed,    // every frame takes HostOptions::frameSeconds and none waits: runs repeat exactly
};

struct DesktopOptions {
    Platform::HostOptions host; // content, frame or time limit, seed, stats
    DesktopClock clock = DesktopClock::RealTime;
    WindowOptions window;
    // Written from the final frame when the run ends.
    std::optional<std::filesystem::path> screenshot;
    bool sound = true;
    // The ads the game asks for are played on screen by an emulated network with these times;
    // none keeps the context's network (the scriptable headless one, unless a test set another).
    std::optional<AdTimings> emulatedAds = AdTimings{};
    // The emulated ads' words in the player's language; none leaves them English.
    AdTextLookup adTexts;
    // Reads every frame's picture back for LastFrame (tests). Otherwise only the final frame of a
    // run with a screenshot is read: a read-back stalls the frame.
    bool keepPictures = false;
    // Local notifications shown through the desktop (their schedule in the data folder); false
    // keeps the context's service.
    bool desktopNotifications = true;
};

class DesktopHost {
public:
    explicit DesktopHost(DesktopOptions options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Opens the window (DesktopError when there is none to be had) and the sound, points the
    // engine at the content, seeds random numbers, runs the start-up hooks.
    void Start();
    void RunFrame();
    void RunFrames(int count);
    // Runs until a limit, the player or the game asks to quit; writes the screenshot; quits.
    void RunToEnd();
    void Quit();
    bool HasQuit() const { return m_quit; }
    int FramesRun() const { return m_frames; }

    // Whether the frames from now on are read back for LastFrame (DesktopOptions::keepPictures).
    void KeepPictures(bool keep) { m_options.keepPictures = keep; }
    // The last frame's picture (DesktopError when it was not kept).
    const Picture& LastFrame() const;
    // The same as a PNG file (DesktopError when it cannot be written).
    void WriteScreenshot(const std::filesystem::path& file) const;

private:
    struct Devices;
    // Whether a run that has had `frames` frames is over by its limits.
    bool LimitReached(int frames) const;
    bool IsFinalFrame() const;
    void PumpEvents();
    // The scene, the UI and the console overlay, then onto the screen.
    void Draw();
    double NextFrameSeconds();

    DesktopOptions m_options;
    std::unique_ptr<Devices> m_devices;
    std::optional<Platform::FrameStats> m_stats; // kept only when asked for: it grows with every frame
    std::optional<Picture> m_lastPicture;
    int m_frames = 0;
    bool m_quit = false;
};

} // namespace Fernix::Desktop
