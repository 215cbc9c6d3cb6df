/*
 * Registers the unlockables settings with the reflection system: the type name, the settings base
 * class and the fields that content can fill. Each string is the name a field goes by in content,
 * separate from the C++ member, so changing a string breaks the match with existing content while
 * renaming a member does not.
 */
#include "unlockables/ApplicationUnlockablesData.h"

#include "platform/ui/Sprite.h"
#include "ui/modal/UIModalWidget.h"
#include "unlockables/Unlockable.h"

namespace Fernix::Unlockables {

void ApplicationUnlockablesData::Describe(Platform::TypeBuilder<ApplicationUnlockablesData>& t) {
    t.Name("Fernix.Unlockables.ApplicationUnlockablesData")
        .Base<GameSettings::ApplicationDataHolder<ApplicationUnlockablesData>>();
    t.Field("unlockableCategories", &ApplicationUnlockablesData::unlockableCategories);
    t.Field("allUnlockables", &ApplicationUnlockablesData::allUnlockables);
    t.Field("unlockablesButtonIcon", &ApplicationUnlockablesData::unlockablesButtonIcon);
    t.Field("unlockableModal", &ApplicationUnlockablesData::unlockableModal);
    t.Field("unlockableShowcaseModal", &ApplicationUnlockablesData::unlockableShowcaseModal);
    t.Field("enableDebuggingCode", &ApplicationUnlockablesData::enableDebuggingCode);
    t.Field("disableDebuggingCode", &ApplicationUnlockablesData::disableDebuggingCode);
}

} // namespace Fernix::Unlockables
