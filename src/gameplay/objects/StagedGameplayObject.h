#pragma once
// The gameplay object of a game played in stages (with the stage module); it plays as an endless one.

#include "gameplay/objects/InfinityGameplayObject.h"

namespace Fernix::Core {

class StagedGameplayObject : public InfinityGameplayObject {
    FERNIX_REFLECTED(StagedGameplayObject)
public:
    static void Describe(Platform::TypeBuilder<StagedGameplayObject>& t);
};

} // namespace Fernix::Core
