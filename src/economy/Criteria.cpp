/*
 * Answers whether one requirement is met, and pays it, by choosing on its type. The currency kinds
 * read their balance and pay through CurrencyManager, so nothing is cached here and each call sees
 * the current balance. The text methods format the same data for display.
 */
#include "economy/Criteria.h"

#include "economy/CurrencyManager.h"
#include "economy/EnumName.h"
#include "platform/log/Log.h"

namespace Fernix::Currency {

namespace {

constexpr const char* kHighScoreMissing = "High score not implemented";

} // namespace

void Describe(Platform::TypeBuilder<CriteriaType>& t) {
    // These names are also what EnumName, and so GetTypeString, returns.
    t.Name("Fernix.Currency.CriteriaType");
    t.Value("PremiumCurrency", CriteriaType::PremiumCurrency)
        .Value("NormalCurrency", CriteriaType::NormalCurrency)
        .Value("PlayTime", CriteriaType::PlayTime)
        .Value("PointsReached", CriteriaType::PointsReached);
}

void Criteria::Describe(Platform::TypeBuilder<Criteria>& t) {
    t.Name("Fernix.Currency.Criteria");
    t.Field("type", &Criteria::type);
    t.Field("amountRequired", &Criteria::amountRequired);
}

std::int32_t Criteria::AmountObtained() const {
    switch (type) {
    case CriteriaType::PremiumCurrency:
        // GetAmountOf gives -1 when no manager is live, so a currency criterion then counts as
        // unmet even at a price of 0.
        return CurrencyManager::GetAmountOf(CurrencyType::Premium);
    case CriteriaType::NormalCurrency:
        return CurrencyManager::GetAmountOf(CurrencyType::Normal);
    case CriteriaType::PointsReached:
        Platform::Log::Error(kHighScoreMissing);
        return 0;
    case CriteriaType::PlayTime:
        break;
    }
    return 0;
}

bool Criteria::CanFulfillCriteria() const {
    // An exact match is enough: 500 obtained meets 500 required, 499 does not.
    return AmountObtained() >= amountRequired;
}

bool Criteria::FulfillCriteria() const {
    switch (type) {
    case CriteriaType::PremiumCurrency:
        // DoTransaction checks the balance again, so a caller that skipped CanFulfillCriteria gets
        // false and nothing is deducted. No callbacks are passed; the result is the only report.
        return CurrencyManager::DoTransaction(CurrencyType::Premium, amountRequired);
    case CriteriaType::NormalCurrency:
        return CurrencyManager::DoTransaction(CurrencyType::Normal, amountRequired);
    case CriteriaType::PointsReached:
        Platform::Log::Error(kHighScoreMissing);
        return true;
    case CriteriaType::PlayTime:
        break;
    }
    return true;
}

// The text renderer's sprite sheet holds the premium icon at 0 and the coin icon at 1.
std::string Criteria::Sprite() const {
    switch (type) {
    case CriteriaType::PremiumCurrency:
        return "<sprite=0>";
    case CriteriaType::NormalCurrency:
        return "<sprite=1>";
    // Kinds without a currency have no icon, so text built around the tag simply gains nothing.
    default:
        return "";
    }
}

std::string Criteria::GetTypeString() const {
    return EnumName(type);
}

std::string Criteria::GetString() const {
    // The balance is shown uncapped, so the first number can exceed the second.
    return std::to_string(AmountObtained()) + " / " + std::to_string(amountRequired);
}

} // namespace Fernix::Currency
