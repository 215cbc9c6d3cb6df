#include "platform/host/HeadlessHost.h"

#include "platform/audio/AudioProbe.h"
#include "platform/content/Resources.h"
#include "platform/device/Device.h"
#include "platform/host/Application.h"
#include "platform/host/PlatformTypes.h"
#include "platform/log/Log.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/loop/Time.h"
#include "platform/math/Random.h"
#include "platform/threading/BackgroundWorkers.h"

#include <chrono>

namespace Fernix::Platform {

HeadlessHost::HeadlessHost(HostOptions options) : m_options(std::move(options)) {}

void HeadlessHost::Start() {
    if (m_options.stats) m_stats.emplace("Headless").Started();
    RegisterPlatformTypes();
    Resources::SetRoot(m_options.contentDir);
    if (m_options.seed) Random::InitState(*m_options.seed);
    Device::Settings().recordOpenedUrls = true; // no browser starts from a run without a screen
    Application::RunStartupHooks();
}

// The clock runs ahead of the wall clock only while nothing waits on the wall clock: a frame
// during a web exchange lasts at least its frame time, so that an exchange takes no less time on
// this clock than it truly takes (a ping answered within a frame is answered in that frame).
void HeadlessHost::RunFrame() {
    if (m_quit) return;
    BackgroundWorkers::WaitUntilIdle(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<float>(m_options.frameSeconds)));
    if (m_stats) m_stats->FrameBegins();
    PlayerLoop::AdvanceRealtime(m_options.frameSeconds);
    PlayerLoop::RunFrame(m_options.frameSeconds);
    if (m_options.audioProbe) AudioProbe::Listen(); // where a desktop host hands voices to its sound card
    if (m_stats) m_stats->FrameEnds();
    ++m_frames;
}

void HeadlessHost::RunFrames(int count) {
    for (int i = 0; i < count && !m_quit && !PlayerLoop::QuitRequested(); ++i)
        RunFrame();
}

void HeadlessHost::RunSeconds(double seconds) {
    const double end = Time::RealtimeSinceStartup() + seconds - 1e-9;
    while (Time::RealtimeSinceStartup() < end && !m_quit && !PlayerLoop::QuitRequested())
        RunFrame();
}

bool HeadlessHost::LimitReached() const {
    if (m_options.frames && m_frames >= *m_options.frames) return true;
    return m_options.seconds && Time::RealtimeSinceStartup() >= *m_options.seconds - 1e-9;
}

void HeadlessHost::RunToEnd() {
    while (!m_quit && !PlayerLoop::QuitRequested() && !LimitReached())
        RunFrame();
    Quit();
}

void HeadlessHost::Quit() {
    if (m_quit) return;
    Application::SetQuitting();
    PlayerLoop::NotifyQuit();
    m_quit = true;
    if (m_stats) Log::Info(m_stats->Summary());
}

} // namespace Fernix::Platform
