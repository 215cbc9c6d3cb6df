#pragma once
// A balance on screen: when created it puts a text component on its object that shows the coin or
// premium icon and the player's balance of its currency, refreshed every frame, and then goes.

#include "economy/CurrencyType.h"
#include "platform/scene/Behaviour.h"

#include <string>

namespace Fernix::UI::Internal {

class UICurrencyUpdater : public Platform::Behaviour {
    FERNIX_REFLECTED(UICurrencyUpdater)
public:
    Currency::CurrencyType currencyType = Currency::CurrencyType::Normal;

    // The icon tag of the currency, a space and the balance: "<sprite name=\"normal_sprite\"> 250".
    static std::string BalanceText(Currency::CurrencyType type);

    static void Describe(Platform::TypeBuilder<UICurrencyUpdater>& t);

protected:
    void Awake() override;
};

} // namespace Fernix::UI::Internal
