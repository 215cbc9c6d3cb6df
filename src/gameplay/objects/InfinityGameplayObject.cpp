/*
 * Pays an endless game's coins straight from the class-wide score.
 */
#include "gameplay/objects/InfinityGameplayObject.h"

#include "gameplay/modules/GameplayScoreModule.h"

namespace Fernix::Core {

void InfinityGameplayObject::Describe(Platform::TypeBuilder<InfinityGameplayObject>& t) {
    t.Name("Fernix.Core.InfinityGameplayObject").Base<GameplayObject>();
}

int InfinityGameplayObject::CalculateGainedCoins() {
    // The score is asked for only once Active() yields something, so an earlier call earns 0.
    return GameplayModules::GameplayModule::Active() ? GameplayModules::GameplayScoreModule::Score() : 0;
}

} // namespace Fernix::Core
