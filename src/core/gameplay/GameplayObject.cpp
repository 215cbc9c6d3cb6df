/*
 * Runs the game's state machine: a start puts it in Playing, a declared game over waits out a
 * delay, then passes through a chain of registered steps before the game-over event goes out, and
 * a retry or stop leaves the ended state. The current state lives on the object, while the events
 * and two progress flags are shared through the context, so listeners subscribe without holding an
 * object. Modules listed in the application settings are initialised first, readied second, and
 * called directly at quit if their game-over event never came.
 */
#include "core/gameplay/GameplayObject.h"

#include "core/application/GameManager.h"
#include "core/attributes/Methods.h"
#include "core/gameplay/GameplayModule.h"
#include "core/settings/ApplicationData.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/objects/Ref.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Fernix::Core {

namespace {

struct GameplayState {
    // Follows the run rather than gameState: it stays true through the delay after a game over is
    // declared and drops only when GameOver runs.
    bool isPlaying = false;
    // The game over declared last has reached onGameOver.
    bool gameOverRaised = false;
    Platform::Event<> onPlay;
    Platform::Event<> onGameOver;
    Platform::Event<> onBeforeGameOver;
    Platform::Event<> onStopAfterGameOver;
    Platform::Event<int> onStopAfterGameOverWithMultiplier;
    Platform::Event<> onRetryAfterGameOver;
};

GameplayState& State() {
    return Platform::Context::Current().State<GameplayState>();
}

bool IsGameOverState(GameplayObject::GameState state) {
    return state == GameplayObject::GameState::GameOver || state == GameplayObject::GameState::Succeeded;
}

// The flag goes up before the handlers run, so a settle at quit from then on does not call the
// modules' game-over hooks a second time.
void RaiseGameOver() {
    State().gameOverRaised = true;
    State().onGameOver.Raise();
}

template <class F> void ForEachModule(F&& call) {
    const GameSettings::ApplicationData* settings = GameSettings::ApplicationData::Data();
    if (!settings) return;
    // The list is copied, so a module that changes the settings' list during its call does not
    // disturb this loop.
    const auto modules = settings->gameplayObjectModules;
    for (const auto& module : modules)
        if (module) call(*module);
}

} // namespace

void Describe(Platform::TypeBuilder<GameplayObject::GameState>& t) {
    using State = GameplayObject::GameState;
    t.Name("Fernix.Core.GameplayObject+GameState");
    t.Value("Stopped", State::Stopped).Value("Playing", State::Playing);
    t.Value("GameOver", State::GameOver).Value("Succeeded", State::Succeeded);
}

void GameplayObject::Describe(Platform::TypeBuilder<GameplayObject>& t) {
    t.Name("Fernix.Core.GameplayObject").Base<Asset>();
    t.Field("gameplayScene", &GameplayObject::gameplayScene);
    t.Field("gameState", &GameplayObject::gameState);
    t.Field("displayAds", &GameplayObject::displayAds);
    Methods::Declare(t, "CallStartGame", &GameplayObject::CallStartGame);
}

bool GameplayObject::IsPlaying() {
    return State().isPlaying;
}
Platform::Event<>& GameplayObject::OnPlay() {
    return State().onPlay;
}
Platform::Event<>& GameplayObject::OnGameOver() {
    return State().onGameOver;
}
Platform::Event<>& GameplayObject::OnBeforeGameOver() {
    return State().onBeforeGameOver;
}
Platform::Event<>& GameplayObject::OnStopAfterGameOver() {
    return State().onStopAfterGameOver;
}
Platform::Event<int>& GameplayObject::OnStopAfterGameOverWithMultiplier() {
    return State().onStopAfterGameOverWithMultiplier;
}
Platform::Event<>& GameplayObject::OnRetryAfterGameOver() {
    return State().onRetryAfterGameOver;
}

void GameplayObject::Init() {
    // The manager runs the asset itself, and gameState is one of its declared fields, so any state
    // the asset carries is overwritten before the first game.
    gameState = GameState::Stopped;
}

GameplayObject& GameplayObject::Running() {
    GameplayObject* running = GameManager::GetGameplayObject();
    // Without a manager, or with one that has no gameplay object, the call falls back to this
    // object.
    return running ? *running : *this;
}

bool GameplayObject::GetGameOver() const {
    return IsGameOverState(gameState);
}

void GameplayObject::CallStartGame() {
    Running().StartGame();
}

void GameplayObject::StartGame() {
    lootboxesCollected = 0;
    State().isPlaying = true;
    gameState = GameState::Playing;
    // Raised last, so listeners already see the Playing state and a lootbox count of zero.
    State().onPlay.Raise();
}

void GameplayObject::CallGameOver() {
    CallGameOver(GameState::GameOver, 0.0f);
}

void GameplayObject::CallGameOver(GameState gameOverState, float delay) {
    // A second declaration while the game is over is dropped before its arguments are checked, so
    // the first outcome and its delay stand.
    if (GetGameOver()) return;
    if (!IsGameOverState(gameOverState))
        throw std::invalid_argument("A game can only be declared over with GameOver or Succeeded");
    const Platform::Ref<GameplayObject> self(this);
    Platform::Tweens::DelayedCall(delay, [self] {
        // The reference tests empty once the object is destroyed, so a delay that outlives it does
        // nothing.
        if (self) self->GameOver();
    });
    gameState = gameOverState;
    State().gameOverRaised = false;
}

void GameplayObject::GameOver() {
    State().isPlaying = false;
    State().onBeforeGameOver.Raise();
    CallBeforeGameOverMethods(&RaiseGameOver);
}

void GameplayObject::CallBeforeGameOverMethods(Callback<> onFinishedInvokingMethods) {
    if (beforeGameOverMethods.empty()) {
        onFinishedInvokingMethods();
        return;
    }
    // A copy keeps the step valid while it runs, even if it removes itself from the list. The step
    // must call the continuation it is given, or onGameOver is never raised.
    const BeforeGameOverMethod first = beforeGameOverMethods.front();
    first(ContinuationAfter(0, std::move(onFinishedInvokingMethods)));
}

// Walks the live list, so an entry may add or remove entries further on.
void GameplayObject::GetNextBeforeGameOverCall(int index, Callback<> onFinishedInvokingMethods) {
    // With two entries, entry 0 continues with index 0, so next is 1 and entry 1 runs; its
    // continuation gives next 2, which reaches the size and calls the finishing callback.
    const int next = index + 1;
    if (next >= static_cast<int>(beforeGameOverMethods.size())) {
        onFinishedInvokingMethods();
        return;
    }
    Platform::Log::Info("Getting : " + std::to_string(next));
    const BeforeGameOverMethod method = beforeGameOverMethods[next];
    method(ContinuationAfter(next, std::move(onFinishedInvokingMethods)));
}

Callback<> GameplayObject::ContinuationAfter(int index, Callback<> onFinishedInvokingMethods) {
    const Platform::Ref<GameplayObject> self(this);
    // The continuation holds a position, not an entry, so changes at or before that position while
    // the chain runs shift which entry comes next.
    return [self, index, onFinished = std::move(onFinishedInvokingMethods)] {
        if (self) self->GetNextBeforeGameOverCall(index, onFinished);
    };
}

void GameplayObject::CallRetry(GameState gameOverState, float /*delay: a revive acts at once*/) {
    if (!GetGameOver()) return;
    gameState = gameOverState;
    RetryAfterGameOver();
}

void GameplayObject::RetryAfterGameOver() {
    // On the running object this replaces the state CallRetry has just stored. Unlike StartGame, a
    // retry keeps the lootbox count.
    Running().gameState = GameState::Playing;
    State().isPlaying = true;
    State().onRetryAfterGameOver.Raise();
}

void GameplayObject::CallStop(GameState gameOverState, float /*delay: a stop acts at once*/) {
    // The state passed in decides what follows: GameOver or Succeeded raises the stop events with
    // multiplier 1, while any other state is stored without raising them.
    gameState = gameOverState;
    StopAfterGameOver();
}

void GameplayObject::StopAfterGameOver() {
    StopAfterGameOver(1);
}

void GameplayObject::StopAfterGameOver(int multiplier) {
    if (GetGameOver()) OnStopAfterGameOver(multiplier);
}

void GameplayObject::OnStopAfterGameOver(int multiplier) {
    // Leaving the ended state before raising means that, on the running object, a repeated or
    // nested stop finds no game over and raises nothing.
    Running().gameState = GameState::Stopped;
    State().onStopAfterGameOverWithMultiplier.Raise(multiplier);
    State().onStopAfterGameOver.Raise();
}

// Without this a quit during the pause after a fall loses the high score, and one during the
// game-over dialog loses the run's coins. onGameOver itself is not raised: it would open the dialog.
void GameplayObject::SettleAtQuit() {
    if (!GetGameOver()) return;
    // A quit during the delay or the chain finds the flag false, so the modules settle before the
    // stop; once onGameOver has been raised, only the stop remains.
    if (!State().gameOverRaised) {
        State().isPlaying = false;
        ForEachModule([](GameplayModules::GameplayModule& module) { module.SettleGameOver(); });
        State().gameOverRaised = true;
    }
    StopAfterGameOver();
}

void GameplayObject::AppendBeforeGameOverMethod(BeforeGameOverMethod method, int index) {
    if (!method) throw std::invalid_argument("A before-game-over method must not be none");
    // A method already in the list keeps its place, whatever index is passed, even one out of
    // range.
    if (std::find(beforeGameOverMethods.begin(), beforeGameOverMethods.end(), method) !=
        beforeGameOverMethods.end())
        return;
    const int count = static_cast<int>(beforeGameOverMethods.size());
    if (index == -1) {
        beforeGameOverMethods.push_back(std::move(method));
        return;
    }
    // An index equal to the count is valid and appends: with two entries 0, 1 and 2 are accepted
    // and 3 raises.
    if (index < 0 || index > count)
        throw std::out_of_range("Before-game-over index " + std::to_string(index) + " is outside [0, " +
                                std::to_string(count) + "]");
    beforeGameOverMethods.insert(beforeGameOverMethods.begin() + index, std::move(method));
}

void GameplayObject::RemoveBeforeGameOverMethod(const BeforeGameOverMethod& method) {
    const auto found = std::find(beforeGameOverMethods.begin(), beforeGameOverMethods.end(), method);
    // Removing a method that is not in the list does nothing.
    if (found != beforeGameOverMethods.end()) beforeGameOverMethods.erase(found);
}

void GameplayObject::PrepareModules() {
    ForEachModule([](GameplayModules::GameplayModule& module) { module.Init(); });
}

void GameplayObject::ReadyModules() {
    // The manager calls this after PrepareModules and before raising onGameReady, so modules are
    // ready before its listeners run.
    ForEachModule([](GameplayModules::GameplayModule& module) { module.OnReady(); });
}

} // namespace Fernix::Core
