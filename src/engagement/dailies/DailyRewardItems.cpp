/*
 * Turns a streak into a run of consecutive list positions and resolves each one to an item or a
 * fallback.
 */
#include "engagement/dailies/DailyRewardItems.h"

#include "unlockables/Unlockable.h"
#include "unlockables/UnlockablesManager.h"

#include <algorithm>

namespace Fernix::PlayerInteraction::Dailies {

namespace {

// The position must not be negative; DailyItems clamps the streak first. An empty slot is treated
// like an owned item.
Unlockables::Unlockable* ItemAt(const DailyItemSources& sources, std::int64_t position) {
    if (position >= static_cast<std::int64_t>(sources.list.size())) return sources.coinFallback;
    Unlockables::Unlockable* item = sources.list[static_cast<std::size_t>(position)].Get();
    if (!item || Unlockables::UnlockablesManager::IsUnlockableUnlocked(*item)) return sources.premiumFallback;
    return item;
}

} // namespace

std::vector<Unlockables::Unlockable*> DailyItems(const DailyItemSources& sources, std::int32_t streak, int count) {
    std::vector<Unlockables::Unlockable*> items;
    // Widened to 64 bits so that adding the index cannot overflow at a very large streak. With 5
    // listed items, a streak of 3 and a count of 4, positions 3 and 4 come from the list and 5 and
    // 6 give the coin fallback.
    const std::int64_t first = std::max<std::int32_t>(streak, 0);
    for (int i = 0; i < count; ++i) items.push_back(ItemAt(sources, first + i));
    return items;
}

} // namespace Fernix::PlayerInteraction::Dailies
