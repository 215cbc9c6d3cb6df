#pragma once
// The gameplay object: the state machine of one game and the hub of its class-wide events. It is the
// settings asset that names the gameplay scene; the game manager drives it (Init and the modules at
// the ready frame, Update every frame, FixedUpdate every fixed step, Quit at quit). Concrete games
// derive from it.
//
// A game ends in two steps. CallGameOver sets the final state at once and schedules the game-over
// work on the tween facility's real-time delayed call: onBeforeGameOver, the before-game-over chain
// (each entry calls its continuation when done), then onGameOver. The player then revives
// (CallRetry, back to Playing) or ends (StopAfterGameOver, back to Stopped, with a coin multiplier).
//
// A subclass that overrides one StopAfterGameOver form hides the other, and one that overrides
// OnStopAfterGameOver(int) hides the event of that name: add `using GameplayObject::StopAfterGameOver;`
// (or `using GameplayObject::OnStopAfterGameOver;`) next to the override.

#include "core/application/SceneField.h"
#include "core/events/Callback.h"
#include "platform/events/Event.h"
#include "platform/objects/Asset.h"

#include <vector>

namespace Fernix::Core {

class GameplayObject : public Platform::Asset {
    FERNIX_REFLECTED(GameplayObject)
public:
    enum class GameState { Stopped = 0, Playing = 1, GameOver = 2, Succeeded = 3 };
    // A step of the before-game-over chain, handed the continuation to call once it is done.
    using BeforeGameOverMethod = Callback<Callback<>>;

    // Class-wide: true from the start (or a revive) until the game-over work begins.
    static bool IsPlaying();
    // Class-wide events of every game.
    static Platform::Event<>& OnPlay();
    static Platform::Event<>& OnGameOver();
    static Platform::Event<>& OnBeforeGameOver();
    static Platform::Event<>& OnStopAfterGameOver();
    // The coin multiplier; raised right before OnStopAfterGameOver, while the score still stands.
    static Platform::Event<int>& OnStopAfterGameOverWithMultiplier();
    static Platform::Event<>& OnRetryAfterGameOver();

    SceneField gameplayScene;
    GameState gameState = GameState::Stopped;
    // Authored: a game built without advertisements turns this off; ad options then grant at once.
    bool displayAds = true;

    virtual void Init();
    virtual void Quit() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    // Ends the game when it is over: OnStopAfterGameOver(multiplier); otherwise nothing.
    virtual void StopAfterGameOver(int multiplier);
    virtual void StopAfterGameOver();
    // The coins the ended game earned.
    virtual int CalculateGainedCoins() { return 0; }
    // The revive: back to Playing, OnRetryAfterGameOver raised.
    virtual void RetryAfterGameOver();

    // Starts a game on the running gameplay object; content binds the tap-to-play widget to it.
    void CallStartGame();
    // Declares the game over (unless it already is): the state changes now, the game-over work runs
    // after `delay` seconds of real time (0: at the tween facility's next update). A state other than
    // GameOver or Succeeded, or a delay that is negative or not finite, raises std::invalid_argument
    // and changes nothing.
    void CallGameOver();
    void CallGameOver(GameState gameOverState, float delay);
    // At quit, ends a game that is over as its game-over sequence would: a game over still pending
    // or in its before-game-over chain runs the modules' game-over hooks (the high score), then the
    // game stops with multiplier 1 (the coins). Nothing while no game is over.
    void SettleAtQuit();
    // Only when the game is over: gameState := gameOverState, then RetryAfterGameOver at once.
    void CallRetry(GameState gameOverState, float delay);
    // gameState := gameOverState, then StopAfterGameOver(), which acts only for a game-over state.
    void CallStop(GameState gameOverState, float delay);

    // Nothing when an equal method is already in the chain; index -1 appends, otherwise inserts at
    // index, which must lie in [0, count] (std::out_of_range, nothing changed). A none method raises
    // std::invalid_argument.
    void AppendBeforeGameOverMethod(BeforeGameOverMethod method, int index);
    void RemoveBeforeGameOverMethod(const BeforeGameOverMethod& method);
    const std::vector<BeforeGameOverMethod>& BeforeGameOverMethods() const { return beforeGameOverMethods; }

    bool GetGameStatus() const { return IsPlaying(); }
    // True in GameOver and Succeeded.
    bool GetGameOver() const;
    GameState GetGameState() const { return gameState; }
    bool ShouldDisplayAds() const { return displayAds; }
    // Lootboxes collected since the current game started (the game-over screen shows them).
    int GetAmountOfLootboxesCollected() const { return lootboxesCollected; }
    void CountLootboxesCollected(int count) { lootboxesCollected += count; }

    // Init, then OnReady, on every module of ApplicationData.gameplayObjectModules in order.
    void PrepareModules();
    void ReadyModules();

    static void Describe(Platform::TypeBuilder<GameplayObject>& t);

protected:
    // The running gameplay object (the game manager's), or this one while no game manager runs.
    GameplayObject& Running();

    // isPlaying, Playing, OnPlay raised; no guard, so a second start raises OnPlay again.
    virtual void StartGame();
    // The game-over work: isPlaying cleared, OnBeforeGameOver, the chain, OnGameOver.
    virtual void GameOver();
    // The running object to Stopped, then the multiplier event and OnStopAfterGameOver.
    virtual void OnStopAfterGameOver(int multiplier);

private:
    void CallBeforeGameOverMethods(Callback<> onFinishedInvokingMethods);
    void GetNextBeforeGameOverCall(int index, Callback<> onFinishedInvokingMethods);
    Callback<> ContinuationAfter(int index, Callback<> onFinishedInvokingMethods);

    std::vector<BeforeGameOverMethod> beforeGameOverMethods;
    int lootboxesCollected = 0;
};

void Describe(Platform::TypeBuilder<GameplayObject::GameState>& t);

} // namespace Fernix::Core
