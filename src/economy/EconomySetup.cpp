/*
 * Registers the gameplay types and then the economy's own, by asking for each type's description
 * once.
 */
#include "economy/EconomySetup.h"

#include "economy/ApplicationCurrencyData.h"
#include "economy/Criteria.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyManager.h"
#include "gameplay/GameplaySetup.h"

namespace Fernix::Currency {

void RegisterEconomyTypes() {
    using Platform::TypeOf;
    Core::RegisterGameplayTypes();
    // The results are dropped because the call itself is what matters; a new economy type needs
    // its own line here.
    TypeOf<CurrencyType>();
    TypeOf<CriteriaType>();
    TypeOf<Criteria>();
    TypeOf<CurrencyData>();
    TypeOf<ApplicationCurrencyData>();
    TypeOf<CurrencyManager>();
}

} // namespace Fernix::Currency
