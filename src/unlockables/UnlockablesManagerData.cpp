/*
 * Describes the save record to reflection under its type name, library and base. The field keys
 * are separate strings, so renaming a member does not by itself change its key.
 */
#include "unlockables/UnlockablesManagerData.h"

namespace Fernix::Unlockables {

void UnlockablesManagerData::Describe(Platform::TypeBuilder<UnlockablesManagerData>& t) {
    t.Name("Fernix.Unlockables.UnlockablesManagerData")
        .Library("Fernix.Player.Unlockables")
        .Base<IDataStruct>();
    t.Field("unlockedUnlockablesGUIDs", &UnlockablesManagerData::unlockedUnlockablesGUIDs);
    t.Field("unlockablesInUse", &UnlockablesManagerData::unlockablesInUse);
    t.Field("unlockablesAmount", &UnlockablesManagerData::unlockablesAmount);
}

} // namespace Fernix::Unlockables
