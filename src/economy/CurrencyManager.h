#pragma once
// The currency component: keeps both balances in the save data, pays the coins of every game and
// carries out payments. Its operations are class-wide, so any code can pay without holding it.

#include "core/components/Component.h"
#include "core/events/Callback.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyType.h"

#include <cstdint>

namespace Fernix::Currency {

class CurrencyManager : public Core::Component<CurrencyData, CurrencyManager> {
    FERNIX_REFLECTED(CurrencyManager)
public:
    // A hook for a currency shop, opened when a premium payment fails; empty unless assigned.
    static Callback<>& OpenCurrencyMenu();

    // The balance, or -1 when no currency component is live.
    static std::int32_t GetAmountOf(CurrencyType type);
    // Adds amount (which may be negative) to the balance, without limits; balances wrap like the
    // 32-bit integers they are. Raises std::logic_error when no currency component is live.
    static void AddCurrency(CurrencyType currencyType, std::int32_t amount);
    // Pays amountToPay when the balance allows. A zero price always succeeds, a negative one adds.
    // A failure inside the payment (OnSuccess raising, too) is logged and reported through OnFail.
    static bool DoTransaction(CurrencyType currencyType, std::int32_t amountToPay,
                              const Callback<>& OnSuccess = nullptr, const Callback<>& OnFail = nullptr);

    static void Describe(Platform::TypeBuilder<CurrencyManager>& t);

protected:
    void Ready() override;

private:
    static CurrencyManager& RequireInstance();
    // The stored balance: premium for Premium, coins for any other value.
    std::int32_t& GetCurrency(CurrencyType type) const;
    static void AddDebugActions();
    // Listener of the end of a game: the ended game's score times the multiplier, in coins.
    void AddCurrencyAfterGameOver(int multiplier);
};

} // namespace Fernix::Currency
