/*
 * Gives each test a freshly started application over its own temporary data folder, with helpers
 * that write balances straight into the live currency record and read them back through the
 * manager.
 */
#pragma once
// A started application whose components are the save store and the currency component.

#include "AppRun.h"

#include "economy/CurrencyManager.h"
#include "economy/EconomySetup.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Fernix::Testing {

class EconomyTest : public ::testing::Test {
protected:
    EconomyTest() { run.StartAndReady(); }

    static void SetBalances(std::int32_t premium, std::int32_t coins) {
        Currency::CurrencyData& data = *Currency::CurrencyManager::Instance()->Data();
        data.premiumCurrencyAmount = premium;
        data.normalCurrencyAmount = coins;
    }
    static std::int32_t Coins() {
        return Currency::CurrencyManager::GetAmountOf(Currency::CurrencyType::Normal);
    }
    static std::int32_t Premium() {
        return Currency::CurrencyManager::GetAmountOf(Currency::CurrencyType::Premium);
    }

    // Declared before the run, which takes its path: members are built in this order and destroyed
    // in reverse.
    Platform::Testing::TempFolder data;
    AppRun run{data.Path(), FERNIX_ECONOMY_TEST_CONTENT, &Currency::RegisterEconomyTypes};
};

} // namespace Fernix::Testing
