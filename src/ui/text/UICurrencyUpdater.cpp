/*
 * Equips its object with a self-refreshing balance text and then removes itself. The text
 * component keeps a callback that asks for the balance anew at each call, so nothing here is
 * needed after Awake.
 */
#include "ui/text/UICurrencyUpdater.h"

#include "economy/CurrencyManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/StyledText.h"
#include "ui/text/UITextComponent.h"

namespace Fernix::UI::Internal {

void UICurrencyUpdater::Describe(Platform::TypeBuilder<UICurrencyUpdater>& t) {
    t.Name("Fernix.UI.Internal.UICurrencyUpdater").Base<Behaviour>();
    t.Field("currencyType", &UICurrencyUpdater::currencyType);
}

std::string UICurrencyUpdater::BalanceText(Currency::CurrencyType type) {
    // Every type other than Normal gets the premium icon.
    const char* sprite = type == Currency::CurrencyType::Normal ? "normal_sprite" : "premium_sprite";
    return std::string("<sprite name=\"") + sprite + "\"> " +
           std::to_string(Currency::CurrencyManager::GetAmountOf(type));
}

void UICurrencyUpdater::Awake() {
    auto* text = GetGameObject()->AddComponent<UITextComponent>();
    // Copied so that the callback captures the value and not this, which is destroyed at the end
    // of Awake.
    const Currency::CurrencyType type = currencyType;
    text->stringCallback = [type] { return BalanceText(type); };
    // Shown from the first frame, not only from the next update.
    if (text->tmpText) text->tmpText->SetText(text->stringCallback());
    Destroy(this);
}

} // namespace Fernix::UI::Internal
