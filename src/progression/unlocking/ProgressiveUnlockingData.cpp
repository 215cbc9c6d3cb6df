/*
 * Registers the bar's save record with reflection: type name, library, target GUID and fraction.
 * Saves refer to these strings, so they must outlast any renaming.
 */
#include "progression/unlocking/ProgressiveUnlockingData.h"

namespace Fernix::ProgressiveUnlocking {

void ProgressiveUnlockingData::Describe(Platform::TypeBuilder<ProgressiveUnlockingData>& t) {
    t.Name("Fernix.ProgressiveUnlocking.ProgressiveUnlockingData")
        .Library("Fernix.Player.ProgressiveUnlocking")
        .Base<IDataStruct>();
    t.Field("unlockableGUID", &ProgressiveUnlockingData::unlockableGUID);
    t.Field("progressPercentage", &ProgressiveUnlockingData::progressPercentage);
}

} // namespace Fernix::ProgressiveUnlocking
