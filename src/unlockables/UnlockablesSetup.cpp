/*
 * Makes the types known to reflection by asking for each one's TypeOf and ignoring the result. The
 * economy's types go first, then the enums, the category and the classes using them.
 */
#include "unlockables/UnlockablesSetup.h"

#include "economy/EconomySetup.h"
#include "unlockables/ApplicationUnlockablesData.h"
#include "unlockables/CurrencyUnlockable.h"
#include "unlockables/UnlockablesManager.h"

namespace Fernix::Unlockables {

void RegisterUnlockablesTypes() {
    using Platform::TypeOf;
    Currency::RegisterEconomyTypes();
    TypeOf<UnlockableRarity>();
    TypeOf<UIPanelSize>();
    TypeOf<UnlockableCategory>();
    TypeOf<Unlockable>();
    TypeOf<MultipleUnlockable>();
    TypeOf<CurrencyUnlockable>();
    TypeOf<ApplicationUnlockablesData>();
    TypeOf<UnlockablesManagerData>();
    TypeOf<UnlockablesManager>();
}

} // namespace Fernix::Unlockables
