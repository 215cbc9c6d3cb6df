/*
 * Registers the type under its qualified name and adds no fields.
 */
#include "skatepark/unlockables/PlacedUnlockable.h"

namespace Skatepark {

void PlacedUnlockable::Describe(Fernix::Platform::TypeBuilder<PlacedUnlockable>& t) {
    t.Name("Skatepark.PlacedUnlockable").Base<Unlockable>();
}

} // namespace Skatepark
