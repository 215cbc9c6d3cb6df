/*
 * Supplies the per-frame text function of its base with a lookup of the localization key.
 */
#include "ui/text/UILocalizedText.h"

#include "localization/LocalizationManager.h"

void UILocalizedText::Describe(Fernix::Platform::TypeBuilder<UILocalizedText>& t) {
    t.Name("UILocalizedText").Base<UITextComponent>();
    t.Field("localizationkey", &UILocalizedText::localizationkey);
}

void UILocalizedText::Start() {
    // Copied once at Start, so changing localizationkey later has no effect.
    const Fernix::Localization::LocalizationKey key(localizationkey);
    stringCallback = [key] { return Fernix::Localization::LocalizationManager::GetLocalizedText(key); };
}
