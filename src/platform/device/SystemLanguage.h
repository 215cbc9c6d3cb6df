#pragma once
// The device's language, with the engine's numbers (save data stores them) and names
// (localization files use them).

#include <optional>
#include <string_view>

namespace Fernix::Platform {

enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Hugarian = Hungarian, // the engine's misspelt alias
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

inline constexpr int SystemLanguageCount = 43;

// "Hungarian" for 18; nullptr for a number outside the enumeration.
const char* SystemLanguageName(SystemLanguage language);
// Exact names only (and the alias "Hugarian").
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);
// The same, whatever the case of the letters ("german", "GERMAN"), as a person types a name.
std::optional<SystemLanguage> ParseSystemLanguageAnyCase(std::string_view name);

// A POSIX locale name such as "pt_BR.UTF-8" or "zh_TW": its language, Unknown when it has none of
// the enumeration. The "C" and "POSIX" locales, which name no language, count as English.
SystemLanguage LanguageFromLocale(std::string_view locale);
// From the first of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG that is set;
// English when none is.
SystemLanguage LanguageFromEnvironment();

} // namespace Fernix::Platform
