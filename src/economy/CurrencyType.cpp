/*
 * Gives the two currencies their reflected names, which EnumName also puts in the log lines of
 * AddCurrency.
 */
#include "economy/CurrencyType.h"

namespace Fernix::Currency {

void Describe(Platform::TypeBuilder<CurrencyType>& t) {
    t.Name("Fernix.Currency.CurrencyType");
    t.Value("Premium", CurrencyType::Premium).Value("Normal", CurrencyType::Normal);
}

} // namespace Fernix::Currency
