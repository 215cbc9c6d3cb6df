/*
 * Turns clock readings into the cost of a run. The first shown frame closes the start-up interval,
 * and each later one is timed from the latest FrameBegins to its FrameShown, so Started has to run
 * before the first frame and FrameBegins before every later one.
 */
#include "desktop/host/FrameStats.h"

#include <algorithm>
#include <fmt/format.h>
#include <sys/resource.h>

namespace Fernix::Desktop {

namespace {

double MillisecondsBetween(FrameStats::Clock::time_point from, FrameStats::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

void FrameStats::FrameShown() {
    const Clock::time_point now = Clock::now();
    // Both paths raise the counter, so the frame count includes the first frame although its time
    // goes to start-up.
    if (m_frames++ == 0) {
        m_startupMs = MillisecondsBetween(m_start, now);
        return;
    }
    const double frameMs = MillisecondsBetween(m_frameStart, now);
    m_totalMs += frameMs;
    m_worstMs = std::max(m_worstMs, frameMs);
}

std::string FrameStats::Summary() const {
    return fmt::format(
        "Desktop stats: {} frames, {:.2f} ms a frame on average ({:.2f} ms at worst), {:.0f} ms from "
        "start-up to the first frame, {:.0f} MB peak memory",
        m_frames, MeanFrameMilliseconds(), m_worstMs, m_startupMs, PeakMemoryMegabytes());
}

double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // Linux counts kilobytes
}

} // namespace Fernix::Desktop
