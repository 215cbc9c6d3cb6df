#pragma once
// Which items the daily reward offers: the authored list walked along by the number of rewards
// claimed so far, an owned item replaced by the premium fallback, the coin fallback past the end.

#include "platform/objects/Ref.h"

#include <cstdint>
#include <vector>

namespace Fernix::Unlockables {
class Unlockable;
}

namespace Fernix::PlayerInteraction::Dailies {

struct DailyItemSources {
    const std::vector<Platform::Ref<Unlockables::Unlockable>>& list;
    Unlockables::Unlockable* coinFallback;
    Unlockables::Unlockable* premiumFallback;
};

// The items of `count` entries from the streak on; a negative streak counts as none claimed, and
// an entry whose item or fallback is missing holds none.
std::vector<Unlockables::Unlockable*> DailyItems(const DailyItemSources& sources, std::int32_t streak, int count);

} // namespace Fernix::PlayerInteraction::Dailies
