/*
 * Puts the credits together as one marked-up string and writes it into the styled text when the
 * widget is instantiated. Each label is looked up in the localization table first and falls back
 * to the row's own words. The string is built once per instantiation, not kept up to date.
 */
#include "ui/settings/SettingsCreditsModelContent.h"

#include "localization/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/StyledText.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"

namespace Fernix::UI {

namespace {

// The key's text in the player's language; `otherwise` where no text has that key (a credit row's
// label may be the words themselves).
std::string Label(const std::string& key, const std::string& otherwise) {
    const Localization::LocalizationAsset* table = Localization::LocalizationManager::LocalizationDictionary();
    // A missing table counts the same as a missing key, so the fallback is used in both cases.
    if (!table || !table->Find(key)) return otherwise;
    return Localization::LocalizationManager::GetLocalizedText(Localization::LocalizationKey(key));
}

std::string CreditsText() {
    std::string text = "<b>" + Label("settings_credits", "Credits") + "</b>";
    // Without UI defaults the result is the title alone.
    if (const ApplicationUIData* defaults = UIManager::Defaults())
        for (const ApplicationUIData::CreditRow& row : defaults->creditRows)
            text += "\n <size=20><b>" + Label(row.what, row.what) + "</b> " + row.who + "</size>";
    return text;
}

} // namespace

void SettingsCreditsModelContent::Describe(Platform::TypeBuilder<SettingsCreditsModelContent>& t) {
    t.Name("Fernix.UI.SettingsCreditsModelContent").Base<UIModalContent>();
}

UIWidget& SettingsCreditsModelContent::InstantiateWidget(Platform::Transform* parent) {
    UIWidget::InstantiateWidget(parent);
    // Without an instance, or without a styled text on its root, no text is written and the widget
    // is returned all the same.
    if (instance)
        if (auto* text = instance->GetComponent<Platform::StyledText>()) text->SetText(CreditsText());
    return *this;
}

} // namespace Fernix::UI
