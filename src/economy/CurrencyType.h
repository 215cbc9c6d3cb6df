#pragma once
// The two currencies: premium currency and coins.

#include "platform/reflection/TypeOf.h"

#include <cstdint>

namespace Fernix::Currency {

enum class CurrencyType : std::int32_t {
    Premium = 0,
    Normal = 1,
};

void Describe(Platform::TypeBuilder<CurrencyType>& t);

} // namespace Fernix::Currency
