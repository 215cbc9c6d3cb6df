#pragma once
// An unlockable obtained many times and counted: each unlock adds amount to its count, and a short
// moment later it is no longer listed as unlocked, so it can be unlocked again.

#include "unlockables/Unlockable.h"

#include <cstdint>

namespace Fernix::Unlockables {

class MultipleUnlockable : public Unlockable {
    FERNIX_REFLECTED(MultipleUnlockable)
public:
    // How many one unlock grants.
    std::int32_t amount = 0;
    // Whether the count may go below 0.
    bool canBeNegative = false;

    // Read through a counted item, never unlocked: it is counted instead (the manager's own answer
    // stays reachable through the Unlockable base for the moment after an unlock).
    bool Unlocked() const { return false; }
    // The amount, a space, then the name text ("3 Lootbox").
    std::string GetName() const override;

    // The count (0 without a live unlockables manager).
    virtual std::int32_t GetAmount();
    virtual void SubtractAmount(std::int32_t change);
    virtual void AddAmount(std::int32_t change);
    // After 0.1 s: no longer listed as unlocked, and amount more in the count.
    void OnUnlock() override;

    static void Describe(Platform::TypeBuilder<MultipleUnlockable>& t);

protected:
    // The count's entry in the save record, made with 0 when missing; none without a manager.
    std::int32_t* CountEntry();

private:
    void ZeroIfNegativeNotAllowed();
    void CountUnlock();
};

} // namespace Fernix::Unlockables
