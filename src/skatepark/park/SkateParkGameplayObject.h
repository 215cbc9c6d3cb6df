#pragma once
// The game's gameplay object: a start resets the board and sets it rolling (hidden for its first
// 0.5 s), a revive puts the board back on the path where it was, and a stop after game over resets
// it. Like every endless game it earns one coin per point of the score.

#include "gameplay/objects/InfinityGameplayObject.h"
#include "platform/objects/Ref.h"

namespace Skatepark {

class SkateboardMovement;

class SkateParkGameplayObject : public Fernix::Core::InfinityGameplayObject {
    FERNIX_REFLECTED(SkateParkGameplayObject)
public:
    static constexpr float kHiddenAtStart = 0.5f;

    // Found in the scene when the first game starts, unless set.
    Fernix::Platform::Ref<SkateboardMovement> skateboardMovement;

    void Init() override;
    using GameplayObject::StopAfterGameOver;
    void StopAfterGameOver() override;
    // Track position, direction, streak, minDistance and the trick carry on.
    void RetryAfterGameOver() override;
    void Quit() override;
    // The base game-over work; the board's own failure goes through CallGameOver instead.
    void Failed();

    static void Describe(Fernix::Platform::TypeBuilder<SkateParkGameplayObject>& t);

protected:
    void StartGame() override;

private:
    void StartSkateboardMover();
    SkateboardMovement* Movement();
};

} // namespace Skatepark
