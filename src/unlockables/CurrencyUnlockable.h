#pragma once
// A counted unlockable whose unlock grants currency.

#include "economy/CurrencyType.h"
#include "unlockables/MultipleUnlockable.h"

namespace Fernix::Unlockables {

class CurrencyUnlockable : public MultipleUnlockable {
    FERNIX_REFLECTED(CurrencyUnlockable)
public:
    Currency::CurrencyType type = Currency::CurrencyType::Premium;

    // The balance of the currency.
    std::int32_t GetAmount() override;
    // Counts the unlock as a counted item does, and adds amount of the currency at once.
    void OnUnlock() override;

    static void Describe(Platform::TypeBuilder<CurrencyUnlockable>& t);
};

} // namespace Fernix::Unlockables
