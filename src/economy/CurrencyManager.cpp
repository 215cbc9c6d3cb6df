/*
 * Keeps the two balances in the component's save data and changes them through class-wide
 * operations that look up the live instance on each call. Payments and additions both reach the
 * stored number through GetCurrency. When the component becomes ready it adds debug actions and,
 * if the settings allow, listens for the end of a game to pay coins for the score. The shop hook
 * lives in the current context and not in the component, so it can be assigned before one is live.
 */
#include "economy/CurrencyManager.h"

#include "core/gameplay/GameplayObject.h"
#include "core/utilities/ErrorText.h"
#include "economy/ApplicationCurrencyData.h"
#include "economy/EnumName.h"
#include "economy/WrappingArithmetic.h"
#include "gameplay/modules/GameplayScoreModule.h"
#include "platform/debugconsole/DebugConsole.h"
#include "platform/log/Log.h"

#include <stdexcept>

namespace Fernix::Currency {

using Platform::Log;

namespace {

struct CurrencyState {
    Callback<> openCurrencyMenu;
};

// An empty callback is skipped, which lets DoTransaction's callbacks default to nullptr.
void Invoke(const Callback<>& callback) {
    if (callback) callback();
}

} // namespace

void CurrencyManager::Describe(Platform::TypeBuilder<CurrencyManager>& t) {
    t.Name("Fernix.Currency.CurrencyManager").Base<Core::Component<CurrencyData, CurrencyManager>>();
}

Callback<>& CurrencyManager::OpenCurrencyMenu() {
    return Platform::Context::Current().State<CurrencyState>().openCurrencyMenu;
}

// For operations that change a balance and so cannot go on without a component; GetAmountOf
// reports -1 instead.
CurrencyManager& CurrencyManager::RequireInstance() {
    CurrencyManager* manager = Instance();
    if (!manager) throw std::logic_error("No currency component is live");
    return *manager;
}

std::int32_t& CurrencyManager::GetCurrency(CurrencyType type) const {
    // Returns a reference into the save data, so assigning to the result changes the record
    // itself.
    CurrencyData& data = *Data();
    return type == CurrencyType::Premium ? data.premiumCurrencyAmount : data.normalCurrencyAmount;
}

std::int32_t CurrencyManager::GetAmountOf(CurrencyType type) {
    const CurrencyManager* manager = Instance();
    return manager ? manager->GetCurrency(type) : -1;
}

void CurrencyManager::AddCurrency(CurrencyType currencyType, std::int32_t amount) {
    // Logged before the instance is looked up, so the attempt shows in the log even when
    // RequireInstance throws.
    Log::Info("Adding currency: " + EnumName(currencyType) + ", amount: " + std::to_string(amount));
    std::int32_t& balance = RequireInstance().GetCurrency(currencyType);
    balance = WrappingAdd(balance, amount);
}

bool CurrencyManager::DoTransaction(CurrencyType currencyType, std::int32_t amountToPay,
                                    const Callback<>& OnSuccess, const Callback<>& OnFail) {
    // Also turns away a positive price when no component is live, since -1 is below it; OnFail
    // then runs and nothing is thrown.
    if (GetAmountOf(currencyType) < amountToPay) {
        Invoke(OnFail);
        return false;
    }
    try {
        std::int32_t& balance = RequireInstance().GetCurrency(currencyType);
        const std::int32_t remaining = WrappingSubtract(balance, amountToPay);
        // Catches a negative price that wraps the balance: 2,000,000,000 minus -1,000,000,000
        // wraps to -1,294,967,296, so the payment fails and the balance stays as it was.
        if (remaining < 0) {
            Invoke(OnFail);
            return false;
        }
        // Stored before OnSuccess runs, so the callback already reads the reduced balance.
        balance = remaining;
        Invoke(OnSuccess);
        return true;
    } catch (...) {
        // A deduction already stored stays.
        Log::Error("Payment failed: " + Core::CurrentErrorFullText());
        Invoke(OnFail);
        return false;
    }
}

// Without a settings asset the defaults hold, so coins are paid.
void CurrencyManager::Ready() {
    AddDebugActions();
    const ApplicationCurrencyData* settings = ApplicationCurrencyData::Data();
    // The setting is read once, here; changing it later neither adds nor removes the listener.
    if (!settings || settings->doAutoGiveCurrency)
        Core::GameplayObject::OnStopAfterGameOverWithMultiplier().Add(
            {this, &CurrencyManager::AddCurrencyAfterGameOver});
}

void CurrencyManager::AddDebugActions() {
    Platform::DebugConsole* console = Platform::DebugConsoles::Instance();
    if (!console) return;
    // The actions capture nothing and find the live component when they are run.
    console->AddAction("Add 500 premium", [] { AddCurrency(CurrencyType::Premium, 500); });
    console->AddAction("Add 500 coins", [] { AddCurrency(CurrencyType::Normal, 500); });
}

// Raised before the score module resets the score, so this is the ended game's final score.
void CurrencyManager::AddCurrencyAfterGameOver(int multiplier) {
    // A score of 250 with a multiplier of 2 pays 500 coins; a product beyond 32 bits wraps.
    AddCurrency(CurrencyType::Normal,
                WrappingMultiply(multiplier, Core::GameplayModules::GameplayScoreModule::Score()));
}

} // namespace Fernix::Currency
