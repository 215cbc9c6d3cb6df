#pragma once
// The stage counter: a saved stage that advances by one after every game and maps to a level (an
// unlockable activated as the current level, the place where the game is played). Stages are
// grouped into worlds of a fixed size: in the simple form each world is one level played for its
// size in stages, in the multi-level form each world lists one level per stage. The level API is
// class-wide; with n the saved stage and size the world size of the form in use.

#include "core/components/Component.h"
#include "progression/stage/StageProgressionComponentData.h"

namespace Fernix::Unlockables {
class Unlockable;
}

namespace Fernix::StageProgressionComponent {

class StageProgressionComponent
    : public Core::Component<StageProgressionComponentData, StageProgressionComponent> {
    FERNIX_REFLECTED(StageProgressionComponent)
public:
    // n (0 without a live component).
    static int GetLevelCount();
    // n ÷ size.
    static int GetWorldIndex();
    // The first stage of the current world.
    static int GetWorldStarter();
    // The place of the stage in its world.
    static int GetRelativeLevel();
    // From 0 at a world's start to (size − 1) ÷ size at its last stage.
    static float GetWorldProgress();
    // The current level; from the last stage on (the counter stops one past it), the last level.
    // None while the level lists are unusable or the saved stage is negative: the reason is logged
    // once as an error.
    static Unlockables::Unlockable* GetLevel();
    // The level at the same place in the next world; none, with an error logged, in the last world.
    static Unlockables::Unlockable* GetNextLevel();
    static int GetWorldSize();
    // The number of stages of all worlds.
    static int GetMaxLevel();

    static void Describe(Platform::TypeBuilder<StageProgressionComponent>& t);

protected:
    // Shows the widget, listens to the end of every game, and activates the current level.
    void Ready() override;

private:
    void Advance();
    // The level of the advanced stage, activated 0.1 s (real time) later.
    void ActivateLevelLater();
};

} // namespace Fernix::StageProgressionComponent
