/*
 * Registers the progress bar's settings with reflection, on top of the data holder base that
 * ProgressiveUnlockingComponent reads them through. Each string is the name a field has in the
 * authored asset, so it must not change when the C++ member is renamed.
 */
#include "progression/unlocking/ApplicationProgressiveUnlockingData.h"

#include "unlockables/Unlockable.h"

namespace Fernix::ProgressiveUnlocking {

void ApplicationProgressiveUnlockingData::Describe(
    Platform::TypeBuilder<ApplicationProgressiveUnlockingData>& t) {
    t.Name("Fernix.ProgressiveUnlocking.ApplicationProgressiveUnlockingData")
        .Base<GameSettings::ApplicationDataHolder<ApplicationProgressiveUnlockingData>>();
    t.Field("automaticallyDisplayUI", &ApplicationProgressiveUnlockingData::automaticallyDisplayUI);
    t.Field("useScoreToIncrement", &ApplicationProgressiveUnlockingData::useScoreToIncrement);
    t.Field("scorePerUnlockable", &ApplicationProgressiveUnlockingData::scorePerUnlockable);
    t.Field("unlockablesToUnlock", &ApplicationProgressiveUnlockingData::unlockablesToUnlock);
}

} // namespace Fernix::ProgressiveUnlocking
