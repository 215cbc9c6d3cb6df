#pragma once
// The currency component's save record: both balances.

#include "core/serialization/IDataStruct.h"

#include <cstdint>

namespace Fernix::Currency {

class CurrencyData : public IDataStruct {
    FERNIX_REFLECTED(CurrencyData)
public:
    std::int32_t premiumCurrencyAmount = 0;
    std::int32_t normalCurrencyAmount = 0;

    static void Describe(Platform::TypeBuilder<CurrencyData>& t);
};

} // namespace Fernix::Currency
