/*
 * Translates between language numbers, their names and the locale names a system uses. Names is
 * indexed by the enumeration's number, so its order must follow the enumeration exactly. Detection
 * runs from the environment through the first listed preference to the locale parser, which looks
 * the code up in Codes or, for Chinese, lets the script or region decide. The functions keep no
 * state, but the environment is read afresh on each call.
 */
#include "platform/device/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace Fernix::Platform {

namespace {

// Tables read best in columns.
// clang-format off
constexpr std::array<const char*, SystemLanguageCount> Names = {
    "Afrikaans",     "Arabic",        "Basque",        "Belarusian",    "Bulgarian",     "Catalan",  // 0
    "Chinese",       "Czech",         "Danish",        "Dutch",         "English",       "Estonian",  // 6
    "Faroese",       "Finnish",       "French",        "German",        "Greek",         "Hebrew",  // 12
    "Hungarian",     "Icelandic",     "Indonesian",    "Italian",       "Japanese",      "Korean",  // 18
    "Latvian",       "Lithuanian",    "Norwegian",     "Polish",        "Portuguese",    "Romanian",  // 24
    "Russian",       "SerboCroatian", "Slovak",        "Slovenian",     "Spanish",       "Swedish",  // 30
    "Thai",          "Turkish",       "Ukrainian",     "Vietnamese",    "ChineseSimplified", "ChineseTraditional",  // 36
    "Unknown",  // 42
};

using L = SystemLanguage;

// ISO 639 codes (with the old ones some systems still use) to languages.
constexpr std::pair<std::string_view, SystemLanguage> Codes[] = {
    {"af", L::Afrikaans}, {"ar", L::Arabic},     {"eu", L::Basque},     {"be", L::Belarusian},
    {"bg", L::Bulgarian}, {"ca", L::Catalan},    {"cs", L::Czech},      {"da", L::Danish},
    {"nl", L::Dutch},     {"en", L::English},    {"et", L::Estonian},   {"fo", L::Faroese},
    {"fi", L::Finnish},   {"fr", L::French},     {"de", L::German},     {"el", L::Greek},
    {"he", L::Hebrew},    {"iw", L::Hebrew},     {"hu", L::Hungarian},  {"is", L::Icelandic},
    {"id", L::Indonesian}, {"in", L::Indonesian}, {"it", L::Italian},   {"ja", L::Japanese},
    {"ko", L::Korean},    {"lv", L::Latvian},    {"lt", L::Lithuanian}, {"nb", L::Norwegian},
    {"nn", L::Norwegian}, {"no", L::Norwegian},  {"pl", L::Polish},     {"pt", L::Portuguese},
    {"ro", L::Romanian},  {"ru", L::Russian},    {"sr", L::SerboCroatian}, {"hr", L::SerboCroatian},
    {"bs", L::SerboCroatian}, {"sh", L::SerboCroatian}, {"sk", L::Slovak}, {"sl", L::Slovenian},
    {"es", L::Spanish},   {"sv", L::Swedish},    {"th", L::Thai},       {"tr", L::Turkish},
    {"uk", L::Ukrainian}, {"vi", L::Vietnamese},
};
// clang-format on

// "zh", "zh_CN", "zh_Hant_TW"... : the script or the region tells the two written forms apart.
SystemLanguage ChineseVariant(std::string_view rest) {
    // Only the start is compared, so a script outweighs a region after it: "Hans_HK" is simplified
    // although "HK" alone is traditional.
    if (rest.starts_with("Hant") || rest.starts_with("TW") || rest.starts_with("HK") ||
        rest.starts_with("MO"))
        return L::ChineseTraditional;
    if (rest.starts_with("Hans") || rest.starts_with("CN") || rest.starts_with("SG"))
        return L::ChineseSimplified;
    // A bare "zh" or another region names no written form and stays general Chinese.
    return L::Chinese;
}

// LANGUAGE lists preferences, "fr_CA:fr:en": the first non-empty one counts.
std::string_view FirstPreference(std::string_view list) {
    // Skips empty leading entries: ":fr:en" gives "fr". A list of colons alone ends up empty,
    // which the locale parser reports as Unknown.
    while (list.starts_with(':'))
        list.remove_prefix(1);
    return list.substr(0, list.find(':'));
}

} // namespace

const char* SystemLanguageName(SystemLanguage language) {
    const int index = static_cast<int>(language);
    // An enumeration value can be cast from any number, so the range is checked before indexing:
    // 42 gives "Unknown", 43 gives nullptr.
    return index >= 0 && index < SystemLanguageCount ? Names[static_cast<std::size_t>(index)] : nullptr;
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    // The alias shares number 18 with Hungarian and the table has one name per number, so it needs
    // its own test.
    if (name == "Hugarian") return L::Hungarian;
    // "Unknown" is a table entry too, so it parses to a value, while an unlisted name gives
    // nullopt.
    for (int i = 0; i < SystemLanguageCount; ++i)
        if (name == Names[static_cast<std::size_t>(i)]) return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

std::optional<SystemLanguage> ParseSystemLanguageAnyCase(std::string_view name) {
    const auto sameIgnoringCase = [name](std::string_view known) {
        // Both ends are passed, so lengths must agree and "Chinese" does not match
        // "ChineseSimplified".
        return std::equal(name.begin(), name.end(), known.begin(), known.end(), [](char a, char b) {
            // std::tolower is undefined for negative values other than EOF, which a plain char can
            // hold for non-ASCII bytes, hence the casts.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    for (int i = 0; i < SystemLanguageCount; ++i)
        if (sameIgnoringCase(Names[static_cast<std::size_t>(i)])) return static_cast<SystemLanguage>(i);
    return ParseSystemLanguage(name);
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // Drops the codeset and modifier: "pt_BR.UTF-8" becomes "pt_BR", and "C.UTF-8" becomes "C",
    // which the next test needs.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    if (name == "C" || name == "POSIX") return L::English;
    const std::size_t split = name.find_first_of("_-");
    const std::string_view code = name.substr(0, split);
    // Codes has no "zh" entry, so Chinese must be settled here: "zh_TW" passes "TW" on.
    if (code == "zh") return ChineseVariant(split == std::string_view::npos ? "" : name.substr(split + 1));
    for (const auto& [known, language] : Codes)
        if (code == known) return language;
    return L::Unknown;
}

SystemLanguage LanguageFromEnvironment() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // The first variable with text decides, even if its language is not listed:
        // LANGUAGE="eo:fr" gives Unknown, and neither "fr" nor LANG is tried.
        return LanguageFromLocale(FirstPreference(value));
    }
    return L::English;
}

} // namespace Fernix::Platform
