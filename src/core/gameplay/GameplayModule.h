#pragma once
// A gameplay module: optional game logic that plugs into the game state machine without the game
// knowing it (a score, a timer, a stage progress). Modules are settings assets listed in
// ApplicationData.gameplayObjectModules and are not copied; the gameplay object calls every module's
// Init, then every module's OnReady, at start-up. Init subscribes the module's hooks to the game's
// class-wide events; a destroyed module leaves them.

#include "platform/events/Event.h"
#include "platform/objects/Asset.h"

#include <array>
#include <utility>

namespace Fernix::Core::GameplayModules {

class GameplayModule : public Platform::Asset {
    FERNIX_REFLECTED(GameplayModule)
public:
    ~GameplayModule() override = 0;

    // Class-wide: true once any module has been initialised, that is, modules are in use.
    static bool Active();

    // Marks modules active and subscribes OnPlay, OnGameOver, OnGameRetry and OnGameEnd, in that order.
    void Init();
    // Once at start-up, after every module's Init.
    virtual void OnReady() = 0;
    // The game-over hook, for a game over that quit cuts short before onGameOver.
    void SettleGameOver() { OnGameOver(); }

    static void Describe(Platform::TypeBuilder<GameplayModule>& t);

protected:
    virtual void OnPlay() = 0;
    virtual void OnGameOver() = 0;
    virtual void OnGameRetry() = 0;
    virtual void OnGameEnd() = 0;
    // For modules that show a UI of their own.
    virtual void DisplayUI() {}
    virtual void HideUI() {}

    void DestroyNow() override;

private:
    // Each hook with the event it follows, in subscription order.
    std::array<std::pair<Platform::Event<>*, Platform::Event<>::Handler>, 4> Hooks();
};

} // namespace Fernix::Core::GameplayModules
