/*
 * Counts whole seconds down and ends the game when none are left. The remaining time and its event
 * live in the current context, while the fraction of the running second belongs to the module.
 * With tickEverySecond set, the update event drives DriveTick, which calls CallTimer once a full
 * second of play has gathered. Listeners are added in SetupTimer and must be taken off again in
 * DestroyNow.
 */
#include "gameplay/modules/GameplayTimerModule.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "gameplay/modules/SaturatingInt.h"
#include "platform/context/Context.h"
#include "platform/loop/Time.h"

#include <algorithm>

namespace Fernix::Core::GameplayModules {

namespace {

struct TimerState {
    int m_timeLeft = 0;
    GameplayTimerModule::TimerEvent onTimeChange;
};

TimerState& State() {
    return Platform::Context::Current().State<TimerState>();
}

} // namespace

void GameplayTimerModule::TimerEvent::Describe(Platform::TypeBuilder<TimerEvent>& t) {
    t.Name("Fernix.Core.GameplayModules.GameplayTimerModule+TimerEvent").Base<Event<int>>();
}

void GameplayTimerModule::Describe(Platform::TypeBuilder<GameplayTimerModule>& t) {
    t.Name("Fernix.Core.GameplayModules.GameplayTimerModule").Base<GameplayModule>();
    t.Field("called", &GameplayTimerModule::called);
    t.Field("tickEverySecond", &GameplayTimerModule::tickEverySecond);
}

int GameplayTimerModule::TimeLeft() {
    return State().m_timeLeft;
}

GameplayTimerModule::TimerEvent& GameplayTimerModule::OnTimeChange() {
    return State().onTimeChange;
}

void GameplayTimerModule::SetTime(int newTime) {
    TimerState& state = State();
    // The stored time stops at 0, so later additions start from there: after taking 15 from 10,
    // adding 5 gives 5.
    state.m_timeLeft = std::max(newTime, 0);
    state.onTimeChange.Raise(newTime);
}

void GameplayTimerModule::AddTime(int amount) {
    // A negative amount takes time away.
    SetTime(SaturatingAdd(State().m_timeLeft, amount));
}

void GameplayTimerModule::OnReady() {
    SetupTimer();
}

void GameplayTimerModule::SetupTimer() {
    called = false;
    // Takes one tick at once, so a time of 30 set beforehand is 29 after setup. The IsPlaying test
    // in CallTimer keeps this tick from ending a game that has not started.
    CallTimer();
    GameplayObject::OnPlay().Add({this, &GameplayTimerModule::StartSecond});
    GameplayObject::OnRetryAfterGameOver().Add({this, &GameplayTimerModule::StartSecond});
    // The flag is read only here, so switching it on later starts no countdown. Without it,
    // CallTimer has to be called from elsewhere for time to pass.
    if (tickEverySecond) GameManager::UpdateEvent().Add({this, &GameplayTimerModule::DriveTick});
}

void GameplayTimerModule::CallTimer() {
    GameplayObject* game = GameManager::GetGameplayObject();
    // Setting called to true stops the countdown, and a game already over takes no more ticks.
    if (called || (game && game->GetGameOver())) return;
    SetTime(State().m_timeLeft - 1);
    // A listener of the time may have ended the game already.
    if (!game || game->GetGameOver()) return;
    // The time is read again after the event because a listener may have added some; a last second
    // topped up by 10 lets the game go on.
    if (State().m_timeLeft <= 0 && GameplayObject::IsPlaying()) game->CallGameOver();
}

void GameplayTimerModule::StartSecond() {
    // Dropping the fraction at a start or a revive gives the player a full second before the next
    // tick.
    m_secondElapsed = 0.0;
}

// Game time, so a time scale of 0 holds the countdown. A frame is far shorter than a second (the
// engine caps its time), so one tick per frame at most keeps up.
void GameplayTimerModule::DriveTick() {
    if (!GameplayObject::IsPlaying()) return;
    m_secondElapsed += Platform::Time::DeltaTime();
    if (m_secondElapsed < 1.0) return;
    // Subtracting keeps the remainder: 0.99 plus a frame of 0.02 ticks and leaves 0.01. Resetting
    // to 0 would lose that part each time and make the countdown run slow.
    m_secondElapsed -= 1.0;
    CallTimer();
}

void GameplayTimerModule::OnGameEnd() {
    // Written directly and not through SetTime, so the time event is not raised.
    State().m_timeLeft = 0;
}

void GameplayTimerModule::DestroyNow() {
    // The listeners hold this module's address, so they are removed before the base class destroys
    // it; left in place, they would be called on a dead object.
    GameplayObject::OnPlay().Remove({this, &GameplayTimerModule::StartSecond});
    GameplayObject::OnRetryAfterGameOver().Remove({this, &GameplayTimerModule::StartSecond});
    GameManager::UpdateEvent().Remove({this, &GameplayTimerModule::DriveTick});
    GameplayModule::DestroyNow();
}

} // namespace Fernix::Core::GameplayModules
