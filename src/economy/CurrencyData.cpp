/*
 * Describes the save record that holds both balances, giving its type name, library and the field
 * names the balances are stored under.
 */
#include "economy/CurrencyData.h"

namespace Fernix::Currency {

void CurrencyData::Describe(Platform::TypeBuilder<CurrencyData>& t) {
    t.Name("Fernix.Currency.CurrencyData").Library("Fernix.Runtime.Currency").Base<IDataStruct>();
    t.Field("premiumCurrencyAmount", &CurrencyData::premiumCurrencyAmount);
    t.Field("normalCurrencyAmount", &CurrencyData::normalCurrencyAmount);
}

} // namespace Fernix::Currency
