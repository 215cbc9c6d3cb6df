/*
 * Builds an option that charges premium currency when clicked. The click goes through Use to
 * UseOption, which leaves the check of the balance to the transaction; the balance read while the
 * button is built affects only its look.
 */
#include "ui/modal/options/UIModalPremiumOption.h"

#include "economy/CurrencyManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/internal/LiveHandler.h"
#include "ui/modal/options/OptionBackground.h"
#include "ui/modal/options/SuccessSteps.h"

#include <string>

namespace Fernix::UI {

using Currency::CurrencyManager;
using Currency::CurrencyType;

void UIModalPremiumOption::Describe(Platform::TypeBuilder<UIModalPremiumOption>& t) {
    t.Name("Fernix.UI.UIModalPremiumOption").Base<ModalOption>();
    t.Field("cost", &UIModalPremiumOption::cost);
}

UIModalPremiumOption* UIModalPremiumOption::New(std::int32_t cost, Callback<> callback) {
    auto* option = Asset::Create<UIModalPremiumOption>();
    // The label is the sprite tag, a space and the price.
    option->description = "<sprite name=\"premium_sprite\"> " + std::to_string(cost);
    option->cost = cost;
    option->onSucessCallback += callback;
    option->callback = Internal::LiveHandler<&UIModalPremiumOption::Use>(option);
    return option;
}

UIWidget& UIModalPremiumOption::InstantiateWidget(Platform::Transform* parent) {
    ModalOption::InstantiateWidget(parent);
    if (!instance) return *this;
    if (iconImage) iconImage->GetGameObject()->SetActive(false);
    Platform::Color shade = Internal::OkColor();
    // With a cost of 50, a balance of 49 fades the background and 50 does not. Only the alpha is
    // taken from the disabled colour.
    if (CurrencyManager::GetAmountOf(CurrencyType::Premium) < cost)
        if (const Platform::Button* button = GetButton()) shade.a = button->Colors().disabledColor.a;
    Internal::SetBackgroundColor(*this, shade);
    return *this;
}

bool UIModalPremiumOption::UseOption() {
    // The success steps run only if the option still exists when the payment succeeds.
    CurrencyManager::DoTransaction(CurrencyType::Premium, cost, Internal::LaterSuccessSteps(this),
                                   &UIModalPremiumOption::ShowBuyMenu);
    return true;
}

void UIModalPremiumOption::ShowBuyMenu() {
    // The hook may be unset, and then a failed payment opens nothing.
    if (const Callback<>& hook = CurrencyManager::OpenCurrencyMenu()) hook();
}

} // namespace Fernix::UI
