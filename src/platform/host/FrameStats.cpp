/*
 * Times a host's run: Started comes before the first frame, FrameBegins and FrameEnds enclose each
 * frame's work, and Summary formats the results.
 */
#include "platform/host/FrameStats.h"

#include <fmt/format.h>
#include <sys/resource.h>

namespace Fernix::Platform {

namespace {

double MillisecondsBetween(FrameStats::Clock::time_point from, FrameStats::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

void FrameStats::FrameEnds() {
    const Clock::time_point now = Clock::now();
    // The first frame is measured from Started, not from FrameBegins, and adds nothing to m_times.
    if (m_frames++ == 0) {
        m_startupMs = MillisecondsBetween(m_start, now);
        return;
    }
    m_times.Add(MillisecondsBetween(m_frameStart, now));
}

// Hence the shift of the worst index: entry 0 of the times is frame 1, and with no times yet -1
// becomes 0.
std::string FrameStats::Summary() const {
    // Frames count from 0, the start-up frame, which the times leave out.
    return fmt::format(
        "{} stats: {} frames, {:.3f} ms a frame on average, {:.3f} ms at the 99th percentile, "
        "{:.3f} ms at worst (frame {}), {:.0f} ms from start-up to the first frame, {:.0f} MB peak memory",
        m_host, m_frames, m_times.Mean(), m_times.Percentile(0.99), m_times.Worst(), m_times.WorstIndex() + 1,
        m_startupMs, PeakMemoryMegabytes());
}

double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // Linux counts kilobytes
}

} // namespace Fernix::Platform
