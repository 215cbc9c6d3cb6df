#pragma once
// The gameplay object of an endless game: a game earns one coin per point of the score module.

#include "core/gameplay/GameplayObject.h"

namespace Fernix::Core {

class InfinityGameplayObject : public GameplayObject {
    FERNIX_REFLECTED(InfinityGameplayObject)
public:
    // The score module's score once the modules are in use, 0 before.
    int CalculateGainedCoins() override;

    static void Describe(Platform::TypeBuilder<InfinityGameplayObject>& t);
};

} // namespace Fernix::Core
