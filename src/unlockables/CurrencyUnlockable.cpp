/*
 * Grants currency on unlock and reports the player's balance as its amount. The currency is added
 * at once, while the inherited count and the relisting wait for the base class's delayed call.
 */
#include "unlockables/CurrencyUnlockable.h"

#include "economy/CurrencyManager.h"

namespace Fernix::Unlockables {

void CurrencyUnlockable::Describe(Platform::TypeBuilder<CurrencyUnlockable>& t) {
    t.Name("Fernix.Unlockables.CurrencyUnlockable").Base<MultipleUnlockable>();
    t.Field("type", &CurrencyUnlockable::type);
}

std::int32_t CurrencyUnlockable::GetAmount() {
    return Currency::CurrencyManager::GetAmountOf(type);
}

void CurrencyUnlockable::OnUnlock() {
    MultipleUnlockable::OnUnlock();
    Currency::CurrencyManager::AddCurrency(type, amount);
}

} // namespace Fernix::Unlockables
