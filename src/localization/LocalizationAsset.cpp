/*
 * Keeps one map of texts per key, and fills a table from a resource by handing its text to
 * LocalizationFile. Verify and GenerateDefaultDictionary take the languages to be numbered from 0
 * to SystemLanguageCount - 1.
 */
#include "localization/LocalizationAsset.h"

#include "localization/LocalizationFile.h"
#include "localization/TextAsset.h"
#include "platform/log/Log.h"

namespace Fernix::Localization {

using Platform::SystemLanguage;

LocalizationAsset::LocalizationAsset() {
    Verify();
}

LocalizationAsset LocalizationAsset::FromTextAsset(const TextAsset& textAsset) {
    try {
        return LocalizationFile::Parse(textAsset.Text());
    } catch (const LocalizationFileError& error) {
        Platform::Log::Info(std::string("Deserialization failed: ") + error.what());
        // A file holding just {} also gives an empty table, so only the log tells the two cases
        // apart.
        return LocalizationAsset();
    }
}

bool LocalizationAsset::WriteToTextAsset(TextAsset&) const {
    return true;
}

void LocalizationAsset::Verify() {
    for (auto& [key, texts] : m_entries)
        for (int number = 0; number < Platform::SystemLanguageCount; ++number)
            texts.try_emplace(static_cast<SystemLanguage>(number));
}

LanguageTexts LocalizationAsset::GenerateDefaultDictionary() {
    LanguageTexts texts;
    for (int number = 0; number < Platform::SystemLanguageCount; ++number)
        texts.emplace(static_cast<SystemLanguage>(number), std::string());
    return texts;
}

const LanguageTexts* LocalizationAsset::Find(std::string_view key) const {
    // The map's transparent comparison finds a string_view without building a string.
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

bool LocalizationAsset::Add(std::string key, LanguageTexts texts) {
    // On a duplicate key the stored texts stay untouched, so the first entry added wins.
    return m_entries.try_emplace(std::move(key), std::move(texts)).second;
}

} // namespace Fernix::Localization
