#pragma once
// A countdown in whole units, class-wide so that the HUD shows it without finding the module. The
// tick takes one unit off and declares the game over when the time has run out while a game is
// playing. The module ticks once when it becomes ready; with tickEverySecond (authored) it also
// ticks once per second of game time while a game is playing, the second starting afresh at every
// start and revive. Without it, the game drives the tick itself.

#include "core/gameplay/GameplayModule.h"
#include "platform/events/Event.h"

namespace Fernix::Core::GameplayModules {

class GameplayTimerModule : public GameplayModule {
    FERNIX_REFLECTED(GameplayTimerModule)
public:
    class TimerEvent : public Platform::Event<int> {
    public:
        static void Describe(Platform::TypeBuilder<TimerEvent>& t);
    };

    // While true the tick does nothing; SetupTimer clears it.
    bool called = false;
    bool tickEverySecond = false;

    static int TimeLeft();
    // Raised with the requested time, which may be negative while the stored time stops at 0.
    static TimerEvent& OnTimeChange();
    void SetTime(int newTime);
    // Sums stop at the ends of int.
    void AddTime(int amount);

    void OnReady() override;

    static void Describe(Platform::TypeBuilder<GameplayTimerModule>& t);

protected:
    // Clears called, ticks once, and hooks the once-per-second drive to the game's events.
    void SetupTimer();
    void OnPlay() override {}
    void OnGameOver() override {}
    void OnGameRetry() override {}
    // The time goes back to 0 without an event.
    void OnGameEnd() override;
    void DestroyNow() override;

private:
    void CallTimer();
    void StartSecond();
    void DriveTick();

    double m_secondElapsed = 0.0;
};

} // namespace Fernix::Core::GameplayModules
