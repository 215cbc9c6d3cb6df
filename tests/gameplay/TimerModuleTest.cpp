// The timer module: the stored time stops at 0, the start-up tick, and the once-per-second drive that
// ends a game when its time runs out.

#include "support/GameplayTest.h"

#include "gameplay/modules/GameplayTimerModule.h"
#include "platform/loop/Time.h"
#include "platform/objects/Asset.h"

#include <gmock/gmock.h>

#include <climits>
#include <vector>

using namespace Fernix;
using namespace Fernix::Testing;
using Core::GameplayObject;
using Core::GameplayModules::GameplayTimerModule;
using State = Core::GameplayObject::GameState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Runs the headless application for stretches of time and checks the class-wide time left, its
// change event and the state of the game. The timer in the fixture's content does not tick during
// play, so tests of the drive create a second module, which works on the same stored time. The
// drive counts game time only while a game is playing, and the tick that reaches 0 ends the game.
class TimerModuleTest : public ModulesTest {
protected:
    TimerModuleTest() {
        GameplayTimerModule::OnTimeChange().Add([this](int time) { timeEvents.push_back(time); });
    }
    // A second timer module with the drive on, set up as the gameplay object sets up its modules.
    GameplayTimerModule& DrivenTimer() {
        auto* timer = Platform::Asset::Create<GameplayTimerModule>();
        // Set ahead of Init and OnReady, so that both already see the drive switched on.
        timer->tickEverySecond = true;
        timer->Init();
        timer->OnReady();
        // Drops whatever the set-up reported, so a test's list begins with its own SetTime.
        timeEvents.clear();
        return *timer;
    }
    void Seconds(double seconds) { run->host->RunSeconds(seconds); }

    std::vector<int> timeEvents;
};

} // namespace

TEST_F(TimerModuleTest, TheStartUpTickFindsNoGameAndReportsMinusOne) {
    // The constructor's listener came after the first run was ready, too late for the start-up
    // tick. This second run adds one before its first frame.
    Start([this] {
        GameplayTimerModule::OnTimeChange().Add([this](int time) { timeEvents.push_back(time); });
    });
    EXPECT_THAT(timeEvents, ElementsAre(-1));
    EXPECT_EQ(GameplayTimerModule::TimeLeft(), 0);
}

TEST_F(TimerModuleTest, SettingTimeStopsTheStoredValueAtZeroButReportsTheRequest) {
    auto* timer = Platform::Asset::Create<GameplayTimerModule>();
    timer->SetTime(-3);
    EXPECT_EQ(GameplayTimerModule::TimeLeft(), 0);
    timer->AddTime(5);
    // The addition starts from the stored 0, not from the requested -3, so the first sum is 5. 5 +
    // INT_MAX would overflow and stops at INT_MAX, which is also what the event reports.
    timer->AddTime(INT_MAX);
    EXPECT_EQ(GameplayTimerModule::TimeLeft(), INT_MAX);
    EXPECT_THAT(timeEvents, ElementsAre(-3, 5, INT_MAX));
}

TEST_F(TimerModuleTest, TheDriveTicksEverySecondOfPlayAndEndsTheGameWhenTimeRunsOut) {
    GameplayTimerModule& timer = DrivenTimer();
    timer.SetTime(3);
    Seconds(2.0);
    EXPECT_EQ(GameplayTimerModule::TimeLeft(), 3) << "no game is playing";

    Game().CallStartGame();
    // Ticks fall at 1 and 2 seconds, taking 3 to 1. The extra half second keeps the check away
    // from a tick, so frame rounding cannot change the count.
    Seconds(2.5);
    EXPECT_EQ(GameplayTimerModule::TimeLeft(), 1);
    EXPECT_EQ(Game().GetGameState(), State::Playing);
    Seconds(1.0);
    EXPECT_EQ(GameplayTimerModule::TimeLeft(), 0);
    EXPECT_EQ(Game().GetGameState(), State::GameOver);
    EXPECT_THAT(timeEvents, ElementsAre(3, 2, 1, 0));
    EXPECT_FALSE(GameplayObject::IsPlaying());

    Seconds(2.0);
    EXPECT_THAT(timeEvents, ElementsAre(3, 2, 1, 0)) << "an ended game is not ticked";
    Game().StopAfterGameOver();
    EXPECT_EQ(GameplayTimerModule::TimeLeft(), 0);
    EXPECT_THAT(timeEvents, ElementsAre(3, 2, 1, 0)) << "the end clears the time without an event";
}

TEST_F(TimerModuleTest, TheDriveRunsOnGameTimeAndARevivedGameStartsAFreshSecond) {
    GameplayTimerModule& timer = DrivenTimer();
    timer.SetTime(10);
    Game().CallStartGame();
    Seconds(0.8);
    Game().CallGameOver();
    Seconds(0.1);
    Game().CallRetry(State::Playing, 0.0f);
    // 0.8 seconds before the game over and 0.8 after the revive would make a tick if they were
    // added up. Counted from the revive, the tick comes only with the next 0.3, at 1.1 seconds.
    Seconds(0.8);
    EXPECT_EQ(GameplayTimerModule::TimeLeft(), 10) << "the second began again at the revive";
    Seconds(0.3);
    EXPECT_EQ(GameplayTimerModule::TimeLeft(), 9);

    Platform::Time::SetTimeScale(0.0f);
    Seconds(3.0);
    EXPECT_EQ(GameplayTimerModule::TimeLeft(), 9);
    Platform::Time::SetTimeScale(1.0f);
    // The time scale is back at 1 by now, so only this flag can be holding the ticks back.
    timer.called = true;
    Seconds(2.0);
    EXPECT_EQ(GameplayTimerModule::TimeLeft(), 9) << "a called timer does not tick";
}

TEST_F(TimerModuleTest, WithoutTheDriveNothingTicksDuringPlay) {
    Game().CallStartGame();
    timeEvents.clear();
    Seconds(3.0);
    EXPECT_THAT(timeEvents, IsEmpty());
    EXPECT_EQ(Game().GetGameState(), State::Playing);
}

TEST_F(TimerModuleTest, ADestroyedModuleLeavesTheGameAndTheFrame) {
    GameplayTimerModule& timer = DrivenTimer();
    timer.SetTime(3);
    Platform::Object::DestroyImmediate(&timer);
    Game().CallStartGame();
    Seconds(2.0);
    EXPECT_EQ(GameplayTimerModule::TimeLeft(), 3);
    EXPECT_THAT(timeEvents, ElementsAre(3));
}
