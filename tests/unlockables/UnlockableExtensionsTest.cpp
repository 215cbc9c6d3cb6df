// The price list text of the shop pages.

#include "support/UnlockablesTest.h"

#include "unlockables/UnlockableExtensions.h"

using namespace Fernix;
using namespace Fernix::Testing;
using Currency::Criteria;
using Currency::CriteriaType;
using Unlockables::UnlockableExtensions;

TEST_F(UnlockablesTest, APriceListIsOneLinePerCriterionPlainOrAgainstThePlayersBalances) {
    // Only coins are added: 650 covers the 500 asked for and gives a green line, while the premium
    // balance and the play time stay at 0 and give red ones.
    Currency::CurrencyManager::AddCurrency(Currency::CurrencyType::Normal, 650);
    const std::vector<Criteria> price{{CriteriaType::NormalCurrency, 500},
                                      {CriteriaType::PremiumCurrency, 20},
                                      {CriteriaType::PlayTime, 10}};

    EXPECT_EQ(UnlockableExtensions::GetFormattedString(price, false),
              "<sprite=1> 500\n<sprite=0> 20\nPlayTime 10\n");
    // With balances the sprite follows the amounts instead of leading them, and play time, which
    // has no sprite, loses its name.
    EXPECT_EQ(UnlockableExtensions::GetFormattedString(price, true),
              "<color=green>650 / 500</color><sprite=1>\n"
              "<color=red>0 / 20</color><sprite=0>\n"
              "<color=red>0 / 10</color>\n");
    // No criteria give no line at all, not even a line break.
    EXPECT_EQ(UnlockableExtensions::GetFormattedString({}, true), "");
}
