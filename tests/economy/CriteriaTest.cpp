// Prices and requirements: what a criterion reads, pays and shows, alone and as a whole price.

#include "support/EconomyTest.h"

#include "economy/CriteriaExtensions.h"

#include <vector>

using namespace Fernix;
using namespace Fernix::Testing;
using Currency::Criteria;
using Currency::CriteriaExtensions;
using Currency::CriteriaType;

TEST_F(EconomyTest, EachCriteriaKindReadsPaysAndShowsItsOwnWay) {
    struct Case {
        CriteriaType type;
        std::int32_t required;
        // For a currency this is the balance itself; play time reads 0 whatever the balances are.
        std::int32_t obtained;
        bool canFulfill;
        std::string sprite;
        std::string typeName;
        // Both balances as FulfillCriteria must leave them, starting from 40 premium and 650
        // coins: paying 30 premium leaves 10, paying 500 coins leaves 150, and a price of 651
        // leaves the 650 alone.
        std::int32_t premiumAfter;
        std::int32_t coinsAfter;
    };
    const Case cases[] = {
        {CriteriaType::PremiumCurrency, 30, 40, true, "<sprite=0>", "PremiumCurrency", 10, 650},
        {CriteriaType::NormalCurrency, 500, 650, true, "<sprite=1>", "NormalCurrency", 40, 150},
        {CriteriaType::NormalCurrency, 651, 650, false, "<sprite=1>", "NormalCurrency", 40, 650},
        {CriteriaType::PlayTime, 0, 0, true, "", "PlayTime", 40, 650},
        {CriteriaType::PlayTime, 10, 0, false, "", "PlayTime", 40, 650},
    };
    for (const Case& c : cases) {
        // Set anew for each case, because FulfillCriteria below really deducts and would otherwise
        // carry over into the next one.
        SetBalances(40, 650);
        const Criteria criterion{c.type, c.required};
        const std::string what = c.typeName + " " + std::to_string(c.required);
        EXPECT_EQ(criterion.AmountObtained(), c.obtained) << what;
        EXPECT_EQ(criterion.CanFulfillCriteria(), c.canFulfill) << what;
        EXPECT_EQ(criterion.Sprite(), c.sprite) << what;
        EXPECT_EQ(criterion.GetTypeString(), c.typeName) << what;
        EXPECT_EQ(criterion.GetString(), std::to_string(c.obtained) + " / " + std::to_string(c.required))
            << what;
        // Only currency is paid, and only when it can be: the other kinds succeed without paying.
        EXPECT_EQ(criterion.FulfillCriteria(), c.canFulfill || c.type == CriteriaType::PlayTime) << what;
        EXPECT_EQ(Premium(), c.premiumAfter) << what;
        EXPECT_EQ(Coins(), c.coinsAfter) << what;
    }
}

TEST_F(EconomyTest, ThePriceTextOfACoinCriterionIsObtainedOverRequired) {
    SetBalances(0, 650);
    EXPECT_EQ((Criteria{CriteriaType::NormalCurrency, 500}).GetString(), "650 / 500");
}

// Fulfilling succeeds even though 0 of the 100 points are obtained, so a caller that must know
// whether the requirement is met cannot go by the result of FulfillCriteria for this kind.
TEST_F(EconomyTest, PointsCriteriaAreNotImplementedAndSaySoWheneverEvaluated) {
    const Criteria points{CriteriaType::PointsReached, 100};
    EXPECT_EQ(points.AmountObtained(), 0);
    EXPECT_TRUE(points.FulfillCriteria());
    EXPECT_EQ(points.Sprite(), "");
    int errors = 0;
    for (const Platform::LogLine& line : run.log.Lines())
        errors += line.level == Platform::LogLevel::Error && line.text == "High score not implemented";
    // The three calls above log the error twice between them; the level and the text must both
    // match for a line to count.
    EXPECT_EQ(errors, 2);
}

TEST_F(EconomyTest, AWholePriceIsPaidOnlyWhenEachPartCanBeMet) {
    const std::vector<Criteria> twoOf300(2, Criteria{CriteriaType::NormalCurrency, 300});
    SetBalances(0, 500);
    // Each part alone is affordable, so the price is paid in order; the second part then fails
    // silently and the whole still reports success.
    EXPECT_TRUE(CriteriaExtensions::CanFulfillCriteria(twoOf300));
    EXPECT_TRUE(CriteriaExtensions::FulfillCriteria(twoOf300));
    // The first part takes 300 of the 500; the 200 left do not cover the second 300, so nothing
    // more is taken.
    EXPECT_EQ(Coins(), 200);

    // The affordable part stands first on purpose: if payment began before every part was checked,
    // 5 premium would be gone by the time the 900 coins were refused.
    const std::vector<Criteria> mixed{{CriteriaType::PremiumCurrency, 5},
                                      {CriteriaType::NormalCurrency, 900}};
    SetBalances(10, 500);
    EXPECT_FALSE(CriteriaExtensions::CanFulfillCriteria(mixed));
    EXPECT_FALSE(CriteriaExtensions::FulfillCriteria(mixed));
    EXPECT_EQ(Premium(), 10) << "nothing is paid when one part cannot be met";

    // A price with no parts counts as met, so something without criteria is free.
    EXPECT_TRUE(CriteriaExtensions::CanFulfillCriteria({}));
    EXPECT_TRUE(CriteriaExtensions::FulfillCriteria({}));
}
