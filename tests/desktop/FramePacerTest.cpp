/*
 * Checks frame pacing without real sleeping, by giving the pacer a fake clock and a fake sleep.
 * Work stands for a frame's cost, and WaitForNextFrame then sleeps up to the frame's due time and
 * returns the seconds since its previous return.
 */
#include "desktop/host/FramePacer.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Fernix::Desktop;
using namespace std::chrono_literals;

namespace {

// A clock that only moves when the frame "works" or the pacer sleeps.
class FakeClock {
public:
    FramePacer Pacer() {
        // Both callbacks capture this, so the FakeClock must outlive the pacer and stay where it
        // is.
        return FramePacer([this] { return now; },
                          [this](FramePacer::Clock::time_point when) {
                              sleeps.push_back(when - now);
                              now = when;
                          });
    }
    void Work(FramePacer::Clock::duration time) { now += time; }

    FramePacer::Clock::time_point now{};
    std::vector<FramePacer::Clock::duration> sleeps;
};

constexpr double kPeriod = 1.0 / 80.0;

TEST(FramePacer, FramesAreDueAtTheTargetRateWhateverEachOneCost) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    EXPECT_EQ(pacer.WaitForNextFrame(80), 0.0);
    // At 80 frames a second the period is 12.5 ms, so 2 ms of work leaves a 10.5 ms sleep and 12
    // ms leaves 0.5 ms.
    for (const auto work : {2ms, 9ms, 1ms, 12ms}) {
        clock.Work(work);
        EXPECT_NEAR(pacer.WaitForNextFrame(80), kPeriod, 1e-6);
    }
    EXPECT_NEAR(std::chrono::duration<double>(clock.now.time_since_epoch()).count(), 4 * kPeriod, 1e-6);
}

TEST(FramePacer, ASlowFrameIsMadeUpByTheNextWithoutDrift) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    pacer.WaitForNextFrame(80);
    clock.Work(20ms); // late by 7.5 ms
    EXPECT_NEAR(pacer.WaitForNextFrame(80), 0.020, 1e-6);
    clock.Work(1ms); // the next frame is still due at 25 ms
    EXPECT_NEAR(pacer.WaitForNextFrame(80), 0.005, 1e-6);
}

TEST(FramePacer, AfterAStallTheScheduleRestartsInsteadOfRushing) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    pacer.WaitForNextFrame(80);
    // Keeping the old schedule would leave dozens of frames overdue, each returning without a
    // sleep. Instead the next one is due a full period after the stall.
    clock.Work(500ms);
    EXPECT_NEAR(pacer.WaitForNextFrame(80), 0.5, 1e-6);
    clock.Work(1ms);
    EXPECT_NEAR(pacer.WaitForNextFrame(80), kPeriod, 1e-6);
}

TEST(FramePacer, WithoutATargetItNeverSleepsAndMeasuresTheWork) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    pacer.WaitForNextFrame(-1);
    clock.Work(3ms);
    EXPECT_NEAR(pacer.WaitForNextFrame(-1), 0.003, 1e-6);
    clock.Work(1ms);
    // Zero means no target, just as -1 does.
    EXPECT_NEAR(pacer.WaitForNextFrame(0), 0.001, 1e-6);
    EXPECT_TRUE(clock.sleeps.empty());
}

} // namespace
