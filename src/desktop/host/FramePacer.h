#pragma once
// Keeps the frames to the target frame rate and measures how long each one really took. Frames
// are due on a fixed schedule, so short sleeps do not add up to drift; after a long stall the
// schedule starts again from now instead of rushing frames to catch up.

#include <chrono>
#include <functional>

namespace Fernix::Desktop {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using SleepUntil = std::function<void(Clock::time_point)>;

    // The real clock and sleep by default; tests pass their own.
    FramePacer();
    FramePacer(Now now, SleepUntil sleepUntil);

    // Waits until the next frame is due at `framesPerSecond` (none when it is not positive) and
    // returns the seconds since the previous call (zero the first time).
    double WaitForNextFrame(int framesPerSecond);

private:
    Now m_now;
    SleepUntil m_sleepUntil;
    Clock::time_point m_due;
    Clock::time_point m_previous;
    bool m_started = false;
};

} // namespace Fernix::Desktop
