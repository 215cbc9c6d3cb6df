#pragma once
// A price or requirement: so many coins, so much premium currency, play time or points. Unlockables
// and dialog options hold arrays of them (see CriteriaExtensions).

#include "platform/reflection/TypeOf.h"

#include <cstdint>
#include <string>

namespace Fernix::Currency {

enum class CriteriaType : std::int32_t {
    PremiumCurrency = 0,
    NormalCurrency = 1,
    PlayTime = 2,
    PointsReached = 3,
};

void Describe(Platform::TypeBuilder<CriteriaType>& t);

struct Criteria {
    CriteriaType type = CriteriaType::PremiumCurrency;
    std::int32_t amountRequired = 0;

    // The player's balance for the currency kinds; 0 for the others.
    std::int32_t AmountObtained() const;
    bool CanFulfillCriteria() const;
    // Pays the requirement (currency kinds); the other kinds pay nothing and succeed.
    bool FulfillCriteria() const;
    // The inline icon tag of the criterion's currency in rich text, or "".
    std::string Sprite() const;
    std::string GetTypeString() const;
    // "obtained / required", for example "650 / 500".
    std::string GetString() const;

    static void Describe(Platform::TypeBuilder<Criteria>& t);
};

} // namespace Fernix::Currency
