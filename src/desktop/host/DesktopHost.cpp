/*
 * Drives one run of the game: Start opens the devices and sets the engine's services, RunFrame
 * takes a frame from waiting and input through the player loop to sound and picture, and Quit ends
 * the run once. RunToEnd joins these up, while RunFrames only repeats frames. The console, ad
 * network and notifications are looked up in the engine's globals at each use, so a service of
 * another type simply switches its part off here. Start must come before RunFrame, which uses the
 * devices it creates.
 */
#include "desktop/host/DesktopHost.h"

#include "desktop/ads/AdInputShield.h"
#include "desktop/ads/AdOverlayRenderer.h"
#include "desktop/audio/AudioOutput.h"
#include "desktop/console/ImGuiOverlay.h"
#include "desktop/console/WindowDebugConsole.h"
#include "desktop/host/FramePacer.h"
#include "desktop/input/SdlInputRouter.h"
#include "desktop/notifications/DesktopNotifications.h"
#include "desktop/render/FrameRenderer.h"
#include "desktop/window/DesktopError.h"
#include "platform/ads/AdNetwork.h"
#include "platform/audio/AudioModel.h"
#include "platform/content/Resources.h"
#include "platform/debugconsole/DebugConsole.h"
#include "platform/device/Device.h"
#include "platform/haptics/Haptics.h"
#include "platform/host/Application.h"
#include "platform/input/Screen.h"
#include "platform/log/Log.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/loop/Time.h"
#include "platform/math/Random.h"
#include "platform/notifications/LocalNotifications.h"

#include <SDL.h>

namespace Fernix::Desktop {

using Platform::PlayerLoop;

namespace {

WindowDebugConsole* WindowConsole() {
    // Null when there is no console or it is of another type; callers then skip it.
    return dynamic_cast<WindowDebugConsole*>(Platform::DebugConsoles::Instance());
}

EmulatedAdNetwork* EmulatedAds() {
    return dynamic_cast<EmulatedAdNetwork*>(&Platform::AdNetwork::Current());
}

DesktopNotifications* Notifications() {
    return dynamic_cast<DesktopNotifications*>(&Platform::LocalNotifications::Current());
}

} // namespace

// The window and everything that lives with it; members go in reverse order, so whatever holds
// GL objects goes before the window's context.
struct DesktopHost::Devices {
    // Members are built in the order they are declared, so the window exists before the letterbox
    // is read from it and before the overlay takes its context.
    explicit Devices(const DesktopOptions& options)
        : window(options.window), letterbox(window.CurrentLetterbox()), input(letterbox),
          ads(AdTexts(options.adTexts)) {
        if (options.sound) audio = std::make_unique<AudioOutput>();
    }

    GameWindow window;
    ImGuiOverlay overlay{window.Handle(), window.GlContext()};
    Letterbox letterbox;
    SdlInputRouter input;
    FrameRenderer renderer;
    AdOverlayRenderer ads;
    FramePacer pacer;
    std::unique_ptr<AudioOutput> audio;
};

DesktopHost::DesktopHost(DesktopOptions options) : m_options(std::move(options)) {}

DesktopHost::~DesktopHost() = default;

void DesktopHost::Start() {
    if (m_options.host.stats) m_stats.emplace("Desktop").Started();
    // If the window cannot be opened this throws before the engine settings below are touched.
    m_devices = std::make_unique<Devices>(m_options);
    const PixelSize game = m_options.window.game;
    Platform::Screen::SetSize(game.width, game.height);
    Platform::Resources::SetRoot(m_options.host.contentDir);
    // Seeded ahead of the start-up hooks, so random numbers they draw repeat too.
    if (m_options.host.seed) Platform::Random::InitState(*m_options.host.seed);
    Platform::DebugConsoles::SetFactory([] { return std::make_unique<WindowDebugConsole>(); });
    // The hook captures nothing and looks its services up each frame, so it follows a service
    // replaced later and does not depend on this host's lifetime.
    PlayerLoop::AddHook(Platform::LoopPhase::FrameStart, [] {
        if (WindowDebugConsole* console = WindowConsole()) console->RunPressed();
        if (EmulatedAdNetwork* ads = EmulatedAds()) ads->Update();
        if (DesktopNotifications* notifications = Notifications())
            notifications->Update(Platform::DateTime::Now(), Platform::Time::RealtimeSinceStartup());
    });
    // A desktop has no vibration motor; the recording default would keep every pattern played.
    Platform::Haptics::Set(std::make_unique<Platform::SilentHaptics>());
    if (m_options.emulatedAds)
        Platform::AdNetwork::Set(std::make_unique<EmulatedAdNetwork>(*m_options.emulatedAds));
    if (m_options.desktopNotifications)
        Platform::LocalNotifications::Set(std::make_unique<DesktopNotifications>(
            DesktopNotifications::DefaultFile(), Platform::Device::ProductName()));
    // Comes last, so the hooks find the screen size, content folder and services already in place.
    Platform::Application::RunStartupHooks();
}

void DesktopHost::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Handled before anything can consume the event, so pointer events later in the queue are
        // mapped with the new window size.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            m_devices->letterbox = m_devices->window.CurrentLetterbox();
            m_devices->input.SetLetterbox(m_devices->letterbox);
        }
        // Input is offered to the overlay first, then to the ad on screen, and reaches the game
        // only if neither takes it.
        if (m_devices->overlay.Consume(event)) continue;
        if (EmulatedAdNetwork* ads = EmulatedAds(); ads && AdTakesEvent(event, m_devices->letterbox, *ads))
            continue;
        // This only requests the quit: the current frame still runs and is drawn, and the loops
        // below stop before the next.
        if (m_devices->input.Route(event)) PlayerLoop::RequestQuit();
    }
}

double DesktopHost::NextFrameSeconds() {
    if (m_options.clock == DesktopClock::Fixed) return m_options.host.frameSeconds;
    return m_devices->pacer.WaitForNextFrame(Platform::Time::TargetFrameRate());
}

void DesktopHost::RunFrame() {
    if (m_quit) return;
    // Waiting comes before the statistics start, so pacing does not count as frame time, and
    // before polling, so the input is as fresh as possible.
    const double seconds = NextFrameSeconds();
    if (m_stats) m_stats->FrameBegins();
    PumpEvents();
    // Real time moves first because the frame-start hook reads it to time the toasts.
    PlayerLoop::AdvanceRealtime(seconds);
    PlayerLoop::RunFrame(static_cast<float>(seconds));
    // Taken after the loop has moved the voices on; the unscaled time tells the follower how far
    // to set new ones back.
    if (m_devices->audio)
        m_devices->audio->Submit(Platform::AudioModel::ActiveVoices(), Platform::Time::UnscaledDeltaTime());
    Draw();
    if (m_stats) m_stats->FrameEnds();
    ++m_frames;
}

void DesktopHost::Draw() {
    m_devices->renderer.Render(m_devices->letterbox);
    // Drawn after the game so that the ad covers it.
    if (const EmulatedAdNetwork* ads = EmulatedAds())
        m_devices->ads.Render(*ads, m_devices->letterbox.Picture(), m_devices->letterbox.Game());
    // Read after the ad but before the overlay and the buffer swap, so the picture holds the first
    // and not the second. Other frames drop the old picture, so LastFrame cannot return an
    // outdated one.
    if (m_options.keepPictures || (m_options.screenshot && IsFinalFrame()))
        m_lastPicture = Picture::FromWindow(m_devices->letterbox.Picture());
    else
        m_lastPicture.reset();
    const DesktopNotifications* notifications = Notifications();
    m_devices->overlay.Draw(WindowConsole(),
                            notifications ? notifications->Toasts(Platform::Time::RealtimeSinceStartup())
                                          : std::vector<Toast>{});
    m_devices->window.Present();
}

void DesktopHost::RunFrames(int count) {
    // The frame and time limits are not checked here, and the run is not quit at the end.
    for (int i = 0; i < count && !m_quit && !PlayerLoop::QuitRequested(); ++i)
        RunFrame();
}

bool DesktopHost::LimitReached(int frames) const {
    if (m_options.host.frames && frames >= *m_options.host.frames) return true;
    // Added-up frame times can fall just short of the limit: ten times 0.1 gives
    // 0.9999999999999999. The tiny allowance saves an extra frame.
    return m_options.host.seconds && Platform::Time::RealtimeSinceStartup() >= *m_options.host.seconds - 1e-9;
}

// Known once the frame's update has run, before it is drawn.
bool DesktopHost::IsFinalFrame() const {
    // m_frames goes up only after drawing, so with a limit of 10 the last frame is drawn while it
    // is 9, and 9 + 1 reaches the limit.
    return PlayerLoop::QuitRequested() || LimitReached(m_frames + 1);
}

void DesktopHost::RunToEnd() {
    // The limit is tested before each frame, so a frame limit of 0 runs none.
    while (!m_quit && !PlayerLoop::QuitRequested() && !LimitReached(m_frames))
        RunFrame();
    if (m_options.screenshot) WriteScreenshot(*m_options.screenshot);
    Quit();
}

void DesktopHost::Quit() {
    // A second call does nothing, so RunToEnd after an earlier Quit does not notify the game
    // twice.
    if (m_quit) return;
    // Set before the notification, so quit handlers already see the application as quitting.
    Platform::Application::SetQuitting();
    PlayerLoop::NotifyQuit();
    m_quit = true;
    if (m_stats) Platform::Log::Info(m_stats->Summary());
}

const Picture& DesktopHost::LastFrame() const {
    if (!m_lastPicture) throw DesktopError("no frame's picture was kept to show");
    return *m_lastPicture;
}

void DesktopHost::WriteScreenshot(const std::filesystem::path& file) const {
    LastFrame().WritePng(file);
    Platform::Log::Info("Screenshot written to " + file.string());
}

} // namespace Fernix::Desktop
