#pragma once
// A localization table: for each key, the texts of that key by language.

#include "platform/device/SystemLanguage.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Fernix::Localization {

class TextAsset;

// One key's texts, by language.
using LanguageTexts = std::map<Platform::SystemLanguage, std::string>;

class LocalizationAsset {
public:
    using Entries = std::map<std::string, LanguageTexts, std::less<>>;

    // An empty table, verified.
    LocalizationAsset();

    // The resource's table as the file gives it, or an empty verified one when the text is not a
    // localization file ("Deserialization failed: " + the reason is logged). Never raises.
    static LocalizationAsset FromTextAsset(const TextAsset& textAsset);
    // Resources are written by the authoring tools: at run time this writes nothing.
    bool WriteToTextAsset(TextAsset& textAsset) const;

    // Gives every entry every language, with the empty text where one is missing; texts stay as they are.
    void Verify();
    // Every language of the enumeration, in number order, with the empty text.
    static LanguageTexts GenerateDefaultDictionary();

    // None when the table has no entry for the key.
    const LanguageTexts* Find(std::string_view key) const;
    // Adds the entry unless the key has one already; returns whether it was added.
    bool Add(std::string key, LanguageTexts texts);
    const Entries& Items() const { return m_entries; }
    std::size_t Count() const { return m_entries.size(); }

private:
    Entries m_entries;
};

} // namespace Fernix::Localization
