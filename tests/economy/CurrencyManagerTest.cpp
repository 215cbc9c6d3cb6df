// Balances, payments, the debug actions and the saved record of the currency component.

#include "support/EconomyTest.h"

#include "core/settings/ApplicationData.h"
#include "platform/debugconsole/DebugConsole.h"
#include "platform/files/Files.h"

#include <gmock/gmock.h>

#include <limits>
#include <stdexcept>

using namespace Fernix;
using namespace Fernix::Testing;
using Currency::CurrencyManager;
using Currency::CurrencyType;
using ::testing::UnorderedElementsAre;

namespace {

// Counts the calls of the two payment callbacks.
struct Outcome {
    int successes = 0;
    int failures = 0;
    // The callback holds a pointer to this object, so the Outcome must outlive every use of it.
    Callback<> OnSuccess() {
        return [this] { ++successes; };
    }
    Callback<> OnFail() {
        return [this] { ++failures; };
    }
};

} // namespace

// Negative amounts are accepted and may push a balance below zero: -20 added to nothing leaves a
// debt of 20.
TEST_F(EconomyTest, AddingCurrencyChangesOnlyThatBalanceWithoutLimitsAndLogsIt) {
    CurrencyManager::AddCurrency(CurrencyType::Normal, 500);
    CurrencyManager::AddCurrency(CurrencyType::Premium, -20);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Premium(), -20);
    EXPECT_TRUE(run.log.Contains(Platform::LogLevel::Info, "Adding currency: Normal, amount: 500"));
    EXPECT_TRUE(run.log.Contains("Adding currency: Premium, amount: -20"));

    // A value outside the enumeration is coins.
    CurrencyManager::AddCurrency(static_cast<CurrencyType>(7), 5);
    EXPECT_EQ(Coins(), 505);
    // A value without a name is logged as its number.
    EXPECT_TRUE(run.log.Contains("Adding currency: 7, amount: 5"));

    // No overflow check: the balance wraps as its 32-bit record does.
    SetBalances(std::numeric_limits<std::int32_t>::max(), 0);
    CurrencyManager::AddCurrency(CurrencyType::Premium, 1);
    // 2147483647 + 1 becomes -2147483648, so a caller adding to a very large balance has to check
    // the range itself.
    EXPECT_EQ(Premium(), std::numeric_limits<std::int32_t>::min());
}

// The result, the balance and the callbacks must agree in each case: a payment returns true and
// calls only the success callback, a refusal returns false, calls only the failure callback and
// leaves the balance as it was.
TEST_F(EconomyTest, APaymentGoesThroughExactlyWhenTheBalanceCoversIt) {
    struct Case {
        const char* what;
        CurrencyType type;
        std::int32_t balance;
        std::int32_t price;
        bool paid;
        std::int32_t after;
    };
    // A negative price is subtracted like any other, so 10 - (-15) gives 25. With the lowest int
    // the result would be 2147483658, past the largest int of 2147483647, and the payment is
    // refused. A debt of 3 does not cover even a price of 0.
    const Case cases[] = {
        {"the exact balance", CurrencyType::Normal, 500, 500, true, 0},
        {"premium, the exact balance", CurrencyType::Premium, 40, 40, true, 0},
        {"a zero price with nothing", CurrencyType::Normal, 0, 0, true, 0},
        {"a zero price against a debt", CurrencyType::Premium, -3, 0, false,
         -3}, // the balance check comes first
        {"a negative price adds", CurrencyType::Normal, 10, -15, true, 25},
        {"one short", CurrencyType::Normal, 499, 500, false, 499},
        {"premium, one short", CurrencyType::Premium, 0, 1, false, 0},
        {"a negative price past the end of int", CurrencyType::Normal, 10,
         std::numeric_limits<std::int32_t>::min(), false, 10},
    };
    for (const Case& c : cases) {
        // The currency not being paid with holds 77, a value that no case uses, so a deduction
        // from the wrong balance shows up.
        SetBalances(c.type == CurrencyType::Premium ? c.balance : 77,
                    c.type == CurrencyType::Normal ? c.balance : 77);
        Outcome outcome;
        EXPECT_EQ(CurrencyManager::DoTransaction(c.type, c.price, outcome.OnSuccess(), outcome.OnFail()),
                  c.paid)
            << c.what;
        EXPECT_EQ(CurrencyManager::GetAmountOf(c.type), c.after) << c.what;
        EXPECT_EQ(c.type == CurrencyType::Premium ? Coins() : Premium(), 77)
            << c.what << ": the other balance";
        EXPECT_EQ(outcome.successes, c.paid ? 1 : 0) << c.what;
        EXPECT_EQ(outcome.failures, c.paid ? 0 : 1) << c.what;
    }
    EXPECT_TRUE(CurrencyManager::DoTransaction(CurrencyType::Normal, 0)) << "callbacks may be absent";
}

// The price is taken before the success callback runs, so an exception from that callback comes
// too late to stop the deduction: 100 - 30 leaves 70. The caller sees false and a failure call
// although the money is gone, so a retry after such a failure would charge again.
TEST_F(EconomyTest, AnErrorInsideAPaymentIsLoggedAndReportedAsAFailureKeepingTheDeduction) {
    SetBalances(0, 100);
    Outcome outcome;
    const Callback<> failingSuccess = [] { throw std::runtime_error("receipt printer jammed"); };

    EXPECT_FALSE(CurrencyManager::DoTransaction(CurrencyType::Normal, 30, failingSuccess, outcome.OnFail()));
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(Coins(), 70);
    EXPECT_TRUE(run.log.Contains(Platform::LogLevel::Error,
                                 "Payment failed: std::runtime_error: receipt printer jammed"));
}

TEST_F(EconomyTest, BalancesAreSavedAsTheCurrencyRecordAndSurviveARestart) {
    SetBalances(12, 34);
    // Quitting comes before the file is read, so that the balances set above are on disk by then.
    run.host->Quit();
    const std::vector<std::uint8_t> file =
        Platform::Files::ReadAllBytes(data.Path() / "Fernix_Data" / "CoreTest.data");
    const std::string bytes(file.begin(), file.end());
    EXPECT_NE(bytes.find("Fernix.Currency.CurrencyData"), std::string::npos);
    EXPECT_NE(bytes.find("Fernix.Currency.CurrencyManager"), std::string::npos) << "the record's key";

    // The second run uses the same data folder, which is the only link between the two. The static
    // balance helpers now answer from the restarted application.
    AppRun restart(data.Path(), FERNIX_ECONOMY_TEST_CONTENT, &Currency::RegisterEconomyTypes);
    restart.StartAndReady();
    EXPECT_EQ(Premium(), 12);
    EXPECT_EQ(Coins(), 34);
}

TEST_F(EconomyTest, TheDebugConsoleGetsTheTwoCurrencyActionsOnlyInDebugMode) {
    EXPECT_EQ(Platform::DebugConsoles::Instance(), nullptr) << "no console without debug mode";
    // The setting is changed in the running application and has to reach the next one through the
    // data folder, hence the quit and the restart before a console is expected.
    GameSettings::ApplicationData::SetDebuggingEnabled(true);
    run.host->Quit();

    AppRun restart(data.Path(), FERNIX_ECONOMY_TEST_CONTENT, &Currency::RegisterEconomyTypes);
    restart.StartAndReady();
    Platform::DebugConsole* console = Platform::DebugConsoles::Instance();
    ASSERT_NE(console, nullptr);
    // The order of the actions is free, but an additional action would fail this.
    EXPECT_THAT(console->ActionNames(), UnorderedElementsAre("Add 500 premium", "Add 500 coins"));
    EXPECT_TRUE(console->RunAction("Add 500 coins"));
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Premium(), 0);
    EXPECT_TRUE(console->RunAction("Add 500 premium"));
    EXPECT_EQ(Premium(), 500);
}

// A plain TEST without the fixture, so no application is started and no currency component exists.
TEST(CurrencyWithoutComponentTest, BalancesReadMinusOneAndEveryPaymentFails) {
    Platform::Context context;
    Platform::LogCapture log;
    Platform::Log::SetConsoleEnabled(false);
    EXPECT_EQ(CurrencyManager::GetAmountOf(CurrencyType::Normal), -1);
    EXPECT_EQ(CurrencyManager::GetAmountOf(CurrencyType::Premium), -1);

    Outcome outcome;
    // Without a component the balance reads -1, which does not cover a price of 1, so this call is
    // refused at the balance check. The price of -5 below is covered by -1 and gets as far as the
    // missing component.
    EXPECT_FALSE(
        CurrencyManager::DoTransaction(CurrencyType::Normal, 1, outcome.OnSuccess(), outcome.OnFail()));
    // Past the balance check, the missing component is an error inside the payment.
    EXPECT_FALSE(
        CurrencyManager::DoTransaction(CurrencyType::Premium, -5, outcome.OnSuccess(), outcome.OnFail()));
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_EQ(outcome.failures, 2);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                             "Payment failed: std::logic_error: No currency component is live"));
    // DoTransaction turns this same error into a failure result and a log line; AddCurrency lets
    // it out to the caller.
    EXPECT_THROW(CurrencyManager::AddCurrency(CurrencyType::Normal, 5), std::logic_error);
}
