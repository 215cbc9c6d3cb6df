/*
 * Parses the localization JSON into a table, all or nothing: each mismatch goes through Fail,
 * which throws before Parse can return its asset. Parse checks the outer object, ReadTexts the
 * inner object of each key.
 */
#include "localization/LocalizationFile.h"

#include <nlohmann/json.hpp>

namespace Fernix::Localization {

using nlohmann::json;

namespace {

[[noreturn]] void Fail(const std::string& problem) {
    throw LocalizationFileError("Not a localization file: " + problem);
}

// The key serves the error messages only. An empty object gives an empty map, since missing
// languages are not filled in here.
LanguageTexts ReadTexts(const std::string& key, const json& entry) {
    if (!entry.is_object())
        Fail("the entry \"" + key + "\" is " + entry.type_name() +
             ", not an object from language name to text");
    LanguageTexts texts;
    for (const auto& [name, text] : entry.items()) {
        // Names of the table only: the platform's alias "Hugarian" is no name a file may use.
        const auto language = Platform::ParseSystemLanguage(name);
        if (!language || name != Platform::SystemLanguageName(*language)) Fail("\"" + name + "\" in the entry \"" + key + "\" is not a language name");
        if (!text.is_string())
            Fail("the " + name + " text of the entry \"" + key + "\" is " + text.type_name() +
                 ", not a string");
        texts[*language] = text.get<std::string>();
    }
    return texts;
}

} // namespace

LocalizationAsset LocalizationFile::Parse(std::string_view text) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {
        // Replaces the JSON library's exception, so that callers have one error type to catch for
        // bad syntax and wrong shape alike.
        Fail(error.what());
    }
    if (!document.is_object())
        Fail(std::string("the text is ") + document.type_name() + ", not an object from key to texts");
    LocalizationAsset asset;
    // A parsed object holds each key once, so Add's result needs no check.
    for (const auto& [key, entry] : document.items())
        asset.Add(key, ReadTexts(key, entry));
    return asset;
}

} // namespace Fernix::Localization
