#pragma once
// Helpers over unlockables and their prices.

#include "economy/Criteria.h"

#include <string>
#include <vector>

namespace Fernix::Unlockables {

class Unlockable;
struct UnlockableCategory;

class UnlockableExtensions {
public:
    // The first category of the settings whose list holds the item, or none.
    static UnlockableCategory* GetCategory(const Unlockable& unlockable);
    static bool CanFulfillCriteria(const std::vector<Currency::Criteria>& criteria);
    static bool FulfillCriteria(const std::vector<Currency::Criteria>& criteria);
    // The price list, one line per criterion ending in "\n". With the player's data, each line is
    // "obtained / required" coloured green or red by whether it can be met, then the icon; without,
    // the icon (or the type's name) and the required amount: "<sprite=1> 500".
    static std::string GetFormattedString(const std::vector<Currency::Criteria>& unlockables,
                                          bool includeUserData);
};

} // namespace Fernix::Unlockables
