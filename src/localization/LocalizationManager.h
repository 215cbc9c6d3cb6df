#pragma once
// Localized texts by key. The table and the current language are class-wide, so texts resolve before
// and without a component instance: until the table is built, every key resolves to its "not found"
// text.
//
// The component rebuilds the table from the settings asset whenever it is enabled (its live copy is
// enabled when it is created), and at its Ready step follows the device language. A language whose
// "company_name" text is empty counts as untranslated and falls back to English.

#include "core/components/Component.h"
#include "localization/LocalizationAsset.h"
#include "localization/LocalizationData.h"
#include "localization/LocalizationKey.h"

#include <memory>
#include <string>

namespace Fernix::Localization {

class TextAsset;

class LocalizationManager : public Core::Component<LocalizationData, LocalizationManager> {
    FERNIX_REFLECTED(LocalizationManager)
public:
    static Platform::SystemLanguage CurrentLang();
    // Sets the language, falls back to English when it is untranslated, and stores the result in the
    // live component's record.
    static void SetCurrentLang(Platform::SystemLanguage language);

    // The merged table; none only after SetLocalizationDictionary(nullptr).
    static const LocalizationAsset* LocalizationDictionary();
    // Puts a table made in code in place; none makes the next lookup rebuild it from the settings.
    static void SetLocalizationDictionary(std::unique_ptr<LocalizationAsset> dictionary);

    // Replaces the table by the merge of the settings asset's resources, in list order. Returns true.
    static bool LoadLocalizationFiles();
    // Adds the resource's keys that the table lacks. A resource that is not a localization file adds
    // nothing and logs "Failed loading file: " with the reason and its text.
    static void LoadAsset(const TextAsset& jsonAsset);
    // The key's text in the current language (possibly empty), or "Key '<key>' not found." when the
    // table has no such key, or "Key '<key>' not found in language." when the key lacks the language.
    static std::string GetLocalizedText(const LocalizationKey& localizationKey);

    // Enabling the component rebuilds the table.
    void OnEnable();
    void Create() override;

    static void Describe(Platform::TypeBuilder<LocalizationManager>& t);

protected:
    void Ready() override;
};

} // namespace Fernix::Localization
