#pragma once
// The unlockables manager's save record: what the player owns, what is in use, and the counts.

#include "core/serialization/IDataStruct.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Fernix::Unlockables {

class UnlockablesManagerData : public IDataStruct {
    FERNIX_REFLECTED(UnlockablesManagerData)
public:
    // GUIDs of the unlockables obtained (those unlocked by default are not listed).
    std::vector<std::string> unlockedUnlockablesGUIDs;
    // Category GUID → GUID of the unlockable in use.
    std::map<std::string, std::string> unlockablesInUse;
    // GUID of a counted unlockable → its count.
    std::map<std::string, std::int32_t> unlockablesAmount;

    static void Describe(Platform::TypeBuilder<UnlockablesManagerData>& t);
};

} // namespace Fernix::Unlockables
