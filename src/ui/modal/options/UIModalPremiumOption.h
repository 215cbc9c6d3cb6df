#pragma once
// An option paid with premium currency. Its label is the premium sprite and the price; a player who
// cannot afford it sees a faded background but may still press it: the payment then fails and the
// currency shop opens, when the game has one.

#include "ui/modal/ModalOption.h"

#include <cstdint>

namespace Fernix::UI {

class UIModalPremiumOption : public ModalOption {
    FERNIX_REFLECTED(UIModalPremiumOption)
public:
    std::int32_t cost = 0;

    // An option costing cost premium whose success steps begin with callback.
    static UIModalPremiumOption* New(std::int32_t cost, Callback<> callback);

    // The option button in okColor, faded to the disabled alpha when the balance is below cost.
    UIWidget& InstantiateWidget(Platform::Transform* parent) override;
    // Pays cost: the success steps run when the payment succeeds, the shop opens when it fails.
    // Always true.
    bool UseOption() override;
    // The currency manager's OpenCurrencyMenu hook, when it is set.
    static void ShowBuyMenu();

    static void Describe(Platform::TypeBuilder<UIModalPremiumOption>& t);

private:
    void Use() { UseOption(); }
};

} // namespace Fernix::UI
