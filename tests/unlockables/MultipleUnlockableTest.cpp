// Counted items: unlocked again and again, counted a moment after each unlock; currency items
// pay out at once.

#include "support/UnlockablesTest.h"

#include "unlockables/CurrencyUnlockable.h"

#include <gmock/gmock.h>

using namespace Fernix;
using namespace Fernix::Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Unlockables::CurrencyUnlockable;
using Unlockables::MultipleUnlockable;
using Unlockables::Unlockable;
using Unlockables::UnlockablesManager;

namespace {

MultipleUnlockable& Lootbox() {
    return *Platform::Resources::Load<MultipleUnlockable>("unlockables/Lootbox");
}

} // namespace

// The count goes 0, 3, 6: still 0 right after the first unlock, then 3 more a tenth of a second
// after each one.
TEST_F(UnlockablesTest, ACountedItemIsCountedAndDelistedATenthOfASecondAfterEachUnlock) {
    MultipleUnlockable& lootbox = Lootbox(); // 3 a time
    int firstUnlocks = 0;
    UnlockablesManager::UnlockedUnlockableEvent().Add([&firstUnlocks](Unlockable*) { ++firstUnlocks; });

    lootbox.Unlock();
    // The type of the reference decides the answer for one and the same object: through the base
    // class the item reads as unlocked, as a counted item it does not. Code that holds an
    // Unlockable& therefore sees a different state for that tenth of a second.
    EXPECT_TRUE(static_cast<Unlockable&>(lootbox).Unlocked()) << "listed until the count is taken";
    EXPECT_FALSE(lootbox.Unlocked()) << "never unlocked, read as a counted item";
    EXPECT_EQ(lootbox.GetAmount(), 0);
    run.host->RunSeconds(0.1);
    EXPECT_EQ(lootbox.GetAmount(), 3);
    // Taking the count also takes the GUID off the list. That is why the second unlock raises the
    // first-unlock event again and firstUnlocks ends at 2.
    EXPECT_THAT(Record().unlockedUnlockablesGUIDs, IsEmpty());

    lootbox.Unlock();
    run.host->RunSeconds(0.1);
    EXPECT_EQ(lootbox.GetAmount(), 6);
    EXPECT_EQ(Record().unlockablesAmount.at(lootbox.GUID()), 6);
    EXPECT_THAT(Record().unlockedUnlockablesGUIDs, IsEmpty());
    EXPECT_EQ(firstUnlocks, 2) << "each unlock counts as a first one again";
}

// Traced: 3 - 5 is -2, which is kept when the count may be negative and becomes 0 otherwise.
// Adding -1 then gives -3 in the one case and stays at 0 in the other.
TEST_F(UnlockablesTest, SubtractingBelowZeroStopsAtZeroUnlessTheCountMayBeNegative) {
    const struct {
        bool canBeNegative;
        std::int32_t after;
    } cases[] = {{false, 0}, {true, -2}};
    for (const auto& c : cases) {
        MultipleUnlockable& lootbox = Lootbox();
        lootbox.canBeNegative = c.canBeNegative;
        // Each case starts without a stored count, so AddAmount(3) gives 3 whatever the case
        // before left behind.
        Record().unlockablesAmount.clear();
        lootbox.AddAmount(3);
        lootbox.SubtractAmount(5);
        EXPECT_EQ(lootbox.GetAmount(), c.after) << "canBeNegative " << c.canBeNegative;
        lootbox.AddAmount(-1);
        EXPECT_EQ(lootbox.GetAmount(), c.after - (c.canBeNegative ? 1 : 0)) << "adding a negative amount too";
    }
}

TEST_F(UnlockablesTest, ACountedItemsNameLeadsWithItsAmount) {
    // The 3 is what one unlock brings, not what the player owns, as nothing has been unlocked
    // here. Unlike Unlocked(), the name is the same through the base class.
    EXPECT_EQ(Lootbox().GetName(), "3 Lootbox");
    EXPECT_EQ(static_cast<Unlockable&>(Lootbox()).GetName(), "3 Lootbox");
}

TEST_F(UnlockablesTest, ACurrencyItemPaysItsAmountAtOnceAndCountsItLater) {
    auto& gems = *Platform::Resources::Load<CurrencyUnlockable>("unlockables/Gems"); // 50 premium
    gems.Unlock();
    EXPECT_EQ(Currency::CurrencyManager::GetAmountOf(Currency::CurrencyType::Premium), 50);
    EXPECT_EQ(Currency::CurrencyManager::GetAmountOf(Currency::CurrencyType::Normal), 0);
    EXPECT_EQ(gems.GetAmount(), 50) << "its amount is the balance";
    // The balance is raised inside Unlock, while the item's own count is written with the usual
    // delay. GetAmount already gives 50 in between because it follows the balance and not this
    // record.
    EXPECT_FALSE(Record().unlockablesAmount.contains(gems.GUID()));
    run.host->RunSeconds(0.1);
    EXPECT_EQ(Record().unlockablesAmount.at(gems.GUID()), 50);
    EXPECT_TRUE(run.log.Contains("Adding currency: Premium, amount: 50"));
}
