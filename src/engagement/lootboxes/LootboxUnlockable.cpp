/*
 * Presents the player's lootbox count as the amount of an unlockable, with no count of its own:
 * reads and changes all go through LootboxSubManager.
 */
#include "engagement/lootboxes/LootboxUnlockable.h"

#include "engagement/lootboxes/LootboxSubManager.h"

namespace Fernix::PlayerInteraction::Lootboxes {

void LootboxUnlockable::Describe(Platform::TypeBuilder<LootboxUnlockable>& t) {
    t.Name("Fernix.PlayerInteraction.Lootboxes.LootboxUnlockable").Base<Unlockables::MultipleUnlockable>();
}

std::int32_t LootboxUnlockable::GetAmount() {
    return LootboxSubManager::GetLootboxCount();
}

void LootboxUnlockable::AddAmount(std::int32_t change) {
    // Going box by box lets AddLootbox also count each one for a running game. A change of 0 or
    // less adds nothing.
    for (std::int32_t i = 0; i < change; ++i) LootboxSubManager::AddLootbox();
}

void LootboxUnlockable::SubtractAmount(std::int32_t change) {
    // Taking 5 from 2 ends at 0, since the last three calls leave it there.
    for (std::int32_t i = 0; i < change; ++i) LootboxSubManager::OpenLootBox();
}

} // namespace Fernix::PlayerInteraction::Lootboxes
