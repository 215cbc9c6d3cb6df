/*
 * Resolves localization keys to text in the current language, using one table and one language
 * held in the platform context rather than in a component instance. Enabling the component
 * rebuilds the table by parsing each resource in the settings asset and adding the keys it lacks;
 * the Ready step then picks the device language. That order matters, because the language choice
 * looks up a marker text in the table. Lookups return a readable message instead of failing when a
 * key or language is missing.
 */
#include "localization/LocalizationManager.h"

#include "localization/ApplicationLocalizationData.h"
#include "localization/LocalizationFile.h"
#include "localization/TextAsset.h"
#include "platform/context/Context.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"

namespace Fernix::Localization {

using Platform::SystemLanguage;

namespace {

struct LocalizationState {
    std::unique_ptr<LocalizationAsset> localizationDictionary = std::make_unique<LocalizationAsset>();
    SystemLanguage m_currentLang = SystemLanguage::English;
};

LocalizationState& State() {
    return Platform::Context::Current().State<LocalizationState>();
}

// Recreates an empty table after SetLocalizationDictionary(nullptr), so LoadAsset can merge into
// it directly. A lookup made afterwards then finds a table and no longer triggers the rebuild from
// the settings.
LocalizationAsset& Table() {
    LocalizationState& state = State();
    if (!state.localizationDictionary) state.localizationDictionary = std::make_unique<LocalizationAsset>();
    return *state.localizationDictionary;
}

// The text that stands for the company in every translated language.
const LocalizationKey& TranslationMarker() {
    static const LocalizationKey key("company_name");
    return key;
}

} // namespace

void LocalizationManager::Describe(Platform::TypeBuilder<LocalizationManager>& t) {
    t.Name("Fernix.Localization.LocalizationManager")
        .Base<Core::Component<LocalizationData, LocalizationManager>>();
}

SystemLanguage LocalizationManager::CurrentLang() {
    return State().m_currentLang;
}

void LocalizationManager::SetCurrentLang(SystemLanguage language) {
    LocalizationState& state = State();
    // Set before the check because GetLocalizedText reads the current language from the state.
    // With German requested and an empty German "company_name", the lookup returns "" and the
    // language becomes English. A missing key or language returns a non-empty "not found" message,
    // so German would stay.
    state.m_currentLang = language;
    if (GetLocalizedText(TranslationMarker()).empty()) state.m_currentLang = SystemLanguage::English;
    if (LocalizationManager* instance = Instance())
        instance->Data()->activeLocalization = state.m_currentLang;
}

// The pointer is borrowed: replacing or reloading the table destroys the object it refers to.
const LocalizationAsset* LocalizationManager::LocalizationDictionary() {
    return State().localizationDictionary.get();
}

void LocalizationManager::SetLocalizationDictionary(std::unique_ptr<LocalizationAsset> dictionary) {
    State().localizationDictionary = std::move(dictionary);
}

bool LocalizationManager::LoadLocalizationFiles() {
    // Starts from an empty table because Add keeps existing entries; merging into the old one
    // would leave stale texts in place. Without a settings asset the table stays empty.
    State().localizationDictionary = std::make_unique<LocalizationAsset>();
    if (const ApplicationLocalizationData* settings = ApplicationLocalizationData::Data())
        for (const Platform::Ref<TextAsset>& asset : settings->localizationAssets)
            if (asset) LoadAsset(*asset);
    return true;
}

// The whole text is parsed before any key is merged, so a defective resource adds nothing.
void LocalizationManager::LoadAsset(const TextAsset& jsonAsset) {
    try {
        const LocalizationAsset parsed = LocalizationFile::Parse(jsonAsset.Text());
        LocalizationAsset& table = Table();
        // Entries are kept whole: if an earlier resource gave a key only English, a later German
        // text for that key is not added.
        for (const auto& [key, texts] : parsed.Items())
            table.Add(key, texts);
    } catch (const LocalizationFileError& error) {
        Platform::Log::Info("Failed loading file: " + jsonAsset.Name() + ";\n " + error.what() +
                            " \n\n Asset text: \n" + Platform::Log::Excerpt(jsonAsset.Text()));
    }
}

std::string LocalizationManager::GetLocalizedText(const LocalizationKey& localizationKey) {
    if (!LocalizationDictionary()) LoadLocalizationFiles();
    const std::string& key = localizationKey.Key();
    const LanguageTexts* texts = LocalizationDictionary()->Find(key);
    if (!texts) return "Key '" + key + "' not found.";
    const auto text = texts->find(CurrentLang());
    if (text == texts->end()) return "Key '" + key + "' not found in language.";
    return text->second;
}

void LocalizationManager::OnEnable() {
    LoadLocalizationFiles();
}

void LocalizationManager::Create() {
    OnEnable();
}

void LocalizationManager::Ready() {
    SetCurrentLang(Platform::Device::Language());
}

} // namespace Fernix::Localization
