/*
 * Describes the currency settings to the reflection system, with the automatic payout switch as a
 * field that can be set by name.
 */
#include "economy/ApplicationCurrencyData.h"

namespace Fernix::Currency {

void ApplicationCurrencyData::Describe(Platform::TypeBuilder<ApplicationCurrencyData>& t) {
    t.Name("Fernix.Currency.ApplicationCurrencyData")
        .Base<GameSettings::ApplicationDataHolder<ApplicationCurrencyData>>();
    t.Field("doAutoGiveCurrency", &ApplicationCurrencyData::doAutoGiveCurrency);
}

} // namespace Fernix::Currency
