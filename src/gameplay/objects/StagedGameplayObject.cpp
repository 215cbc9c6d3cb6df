/*
 * Registers the staged object's name and base; the coin rule is inherited unchanged.
 */
#include "gameplay/objects/StagedGameplayObject.h"

namespace Fernix::Core {

void StagedGameplayObject::Describe(Platform::TypeBuilder<StagedGameplayObject>& t) {
    t.Name("Fernix.Core.StagedGameplayObject").Base<InfinityGameplayObject>();
}

} // namespace Fernix::Core
