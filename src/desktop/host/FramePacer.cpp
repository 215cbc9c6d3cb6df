/*
 * Advances a due time by one period per call, sleeps until it, and returns the measured time since
 * the last call.
 */
#include "desktop/host/FramePacer.h"

#include <thread>

namespace Fernix::Desktop {

FramePacer::FramePacer()
    : FramePacer(&Clock::now, [](Clock::time_point when) { std::this_thread::sleep_until(when); }) {}

FramePacer::FramePacer(Now now, SleepUntil sleepUntil)
    : m_now(std::move(now)), m_sleepUntil(std::move(sleepUntil)) {}

double FramePacer::WaitForNextFrame(int framesPerSecond) {
    if (!m_started) {
        m_started = true;
        m_previous = m_due = m_now();
        return 0.0;
    }
    if (framesPerSecond > 0) {
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
        // At 50 frames a second the period is 20 ms. With the last due time at 20, a call at 45
        // does not sleep and keeps 40 as due, so the next is 60; a call at 70 is over a period
        // late and resets it to 70.
        m_due += period;
        const Clock::time_point now = m_now();
        if (m_due < now - period)
            m_due = now; // a stall: start the schedule again
        else if (m_due > now)
            m_sleepUntil(m_due);
    }
    const Clock::time_point now = m_now();
    const double seconds = std::chrono::duration<double>(now - m_previous).count();
    m_previous = now;
    // Keeps the schedule current while unpaced, so a later target rate starts from here.
    if (framesPerSecond <= 0) m_due = now;
    return seconds;
}

} // namespace Fernix::Desktop
