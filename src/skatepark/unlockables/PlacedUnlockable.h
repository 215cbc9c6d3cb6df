#pragma once
// An unlockable piece of scenery placed in a park; its behaviour in the scene shows whether it is
// owned, so it is never put in use.

#include "unlockables/Unlockable.h"

namespace Skatepark {

class PlacedUnlockable : public Fernix::Unlockables::Unlockable {
    FERNIX_REFLECTED(PlacedUnlockable)
public:
    bool CanBeInUse() const override { return false; }
    static void Describe(Fernix::Platform::TypeBuilder<PlacedUnlockable>& t);
};

} // namespace Skatepark
