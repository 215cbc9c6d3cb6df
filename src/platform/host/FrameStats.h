#pragma once
// What a run of a host cost: the time from start-up to the end of the first frame, the work in
// each later frame (without any wait for the next one; the first pays for the set-up of the game
// and, in a window, for compiling shaders and uploading the pictures, and counts as start-up),
// and the process's peak memory.

#include "platform/host/FrameTimes.h"

#include <chrono>
#include <string>

namespace Fernix::Platform {

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    // `host` begins the summary line ("Desktop", "Headless").
    explicit FrameStats(std::string host) : m_host(std::move(host)) {}

    void Started() { m_start = Clock::now(); }
    void FrameBegins() { m_frameStart = Clock::now(); }
    void FrameEnds();

    int Frames() const { return m_frames; }
    // The frames after the first.
    const FrameTimes& Times() const { return m_times; }
    // One line for the log.
    std::string Summary() const;

private:
    std::string m_host;
    Clock::time_point m_start;
    Clock::time_point m_frameStart;
    int m_frames = 0;
    double m_startupMs = 0.0;
    FrameTimes m_times;
};

// The largest resident memory the process has had, in megabytes.
double PeakMemoryMegabytes();

} // namespace Fernix::Platform
