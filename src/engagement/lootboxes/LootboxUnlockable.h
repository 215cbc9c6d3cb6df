#pragma once
// Lootboxes as an item to win (among the daily rewards, say): each unlock adds amount boxes to the
// player's unopened ones, and it can be won again and again.

#include "unlockables/MultipleUnlockable.h"

namespace Fernix::PlayerInteraction::Lootboxes {

class LootboxUnlockable : public Unlockables::MultipleUnlockable {
    FERNIX_REFLECTED(LootboxUnlockable)
public:
    // The unopened lootboxes.
    std::int32_t GetAmount() override;
    void AddAmount(std::int32_t change) override;
    void SubtractAmount(std::int32_t change) override;

    static void Describe(Platform::TypeBuilder<LootboxUnlockable>& t);
};

} // namespace Fernix::PlayerInteraction::Lootboxes
