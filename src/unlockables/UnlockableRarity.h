#pragma once
// How rare an unlockable is.

#include "platform/reflection/TypeOf.h"

#include <cstdint>

namespace Fernix::Unlockables {

enum class UnlockableRarity : std::int32_t {
    Normal = 0,
    Rare = 1,
    SuperRare = 2,
};

void Describe(Platform::TypeBuilder<UnlockableRarity>& t);

} // namespace Fernix::Unlockables
