/*
 * Gives reflection the enum's full name and a text name for each of its three values.
 */
#include "unlockables/UnlockableRarity.h"

namespace Fernix::Unlockables {

void Describe(Platform::TypeBuilder<UnlockableRarity>& t) {
    t.Name("Fernix.Unlockables.UnlockableRarity");
    t.Value("Normal", UnlockableRarity::Normal)
        .Value("Rare", UnlockableRarity::Rare)
        .Value("SuperRare", UnlockableRarity::SuperRare);
}

} // namespace Fernix::Unlockables
