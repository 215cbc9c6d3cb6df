#pragma once
// What a run of the desktop host cost: the time from start-up to the first frame on screen, the
// work in each later frame (without the wait for the next one; the first pays for compiling
// shaders and uploading the pictures, and counts as start-up), and the process's peak memory.

#include "desktop/host/FrameTimes.h"

#include <chrono>
#include <string>

namespace Fernix::Desktop {

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    void Started() { m_start = Clock::now(); }
    void FrameBegins() { m_frameStart = Clock::now(); }
    void FrameShown();

    int Frames() const { return m_frames; }
    double StartupMilliseconds() const { return m_startupMs; }
    // The frames after the first.
    const FrameTimes& Times() const { return m_times; }
    // One line for the log.
    std::string Summary() const;

private:
    Clock::time_point m_start;
    Clock::time_point m_frameStart;
    int m_frames = 0;
    double m_startupMs = 0.0;
    FrameTimes m_times;
};

// The largest resident memory the process has had, in megabytes.
double PeakMemoryMegabytes();

} // namespace Fernix::Desktop
