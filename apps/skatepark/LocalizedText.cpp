/*
 * Finds the key's set of texts first and the current language's text within it second, giving
 * nullopt when the table, the key or the language is missing.
 */
#include "LocalizedText.h"

#include "localization/LocalizationManager.h"

namespace Skatepark {

std::optional<std::string> LocalizedText(const std::string& key) {
    using Fernix::Localization::LocalizationManager;
    const Fernix::Localization::LocalizationAsset* table = LocalizationManager::LocalizationDictionary();
    const Fernix::Localization::LanguageTexts* texts = table ? table->Find(key) : nullptr;
    if (!texts) return std::nullopt;
    const auto text = texts->find(LocalizationManager::CurrentLang());
    // An empty text counts as missing.
    if (text == texts->end() || text->second.empty()) return std::nullopt;
    return text->second;
}

} // namespace Skatepark
