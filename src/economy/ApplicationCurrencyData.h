#pragma once
// The currency component's settings asset.

#include "core/settings/ApplicationDataHolder.h"

namespace Fernix::Currency {

class ApplicationCurrencyData : public GameSettings::ApplicationDataHolder<ApplicationCurrencyData> {
    FERNIX_REFLECTED(ApplicationCurrencyData)
public:
    // Pay the coins of a game automatically when it ends.
    bool doAutoGiveCurrency = true;

    static void Describe(Platform::TypeBuilder<ApplicationCurrencyData>& t);
};

} // namespace Fernix::Currency
