/*
 * Checks the SystemLanguage table and the two ways of finding a language, from a locale name and
 * from the environment. Names and numbers must convert both ways, with an exact match on the name.
 * LanguageFromLocale reduces a name such as fr_FR.UTF-8 to a language, and LanguageFromEnvironment
 * chooses which variable to read. The environment test sets all four variables for each case, so
 * the values of the machine running it have no influence.
 */
#include "platform/device/SystemLanguage.h"

#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Fernix::Platform;
using L = SystemLanguage;

TEST(SystemLanguage, NamesAndNumbersGoBothWays) {
    std::set<std::string> names;
    for (int i = 0; i < SystemLanguageCount; ++i) {
        const char* name = SystemLanguageName(static_cast<L>(i));
        ASSERT_NE(name, nullptr) << i;
        names.insert(name);
        EXPECT_EQ(ParseSystemLanguage(name), static_cast<L>(i)) << name;
    }
    // A set drops duplicates, so equal sizes mean that no two numbers share a name.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(SystemLanguageCount));
    EXPECT_STREQ(SystemLanguageName(L::English), "English");
    EXPECT_EQ(static_cast<int>(L::English), 10);
    EXPECT_STREQ(SystemLanguageName(static_cast<L>(18)), "Hungarian");
    // The misspelt name is still parsed, although number 18 is written out as "Hungarian".
    EXPECT_EQ(ParseSystemLanguage("Hugarian"), L::Hungarian);
    EXPECT_STREQ(SystemLanguageName(static_cast<L>(31)), "SerboCroatian");
    EXPECT_STREQ(SystemLanguageName(static_cast<L>(40)), "ChineseSimplified");
    EXPECT_STREQ(SystemLanguageName(static_cast<L>(42)), "Unknown");
    // Numbers outside the table give null, whereas 42 is a real entry named "Unknown".
    EXPECT_EQ(SystemLanguageName(static_cast<L>(43)), nullptr);
    EXPECT_EQ(SystemLanguageName(static_cast<L>(-1)), nullptr);
    // Parsing is strict: wrong case, a trailing space or an empty name gives no value, not
    // Unknown.
    for (const char* wrong : {"english", "", "English ", "Klingon"})
        EXPECT_FALSE(ParseSystemLanguage(wrong)) << wrong;
}

TEST(SystemLanguage, LocaleNamesMapToLanguages) {
    // The codeset after the dot and the modifier after @ do not affect the result. For Chinese the
    // region or script decides: zh_CN and zh_Hans are simplified, zh_TW is traditional and a bare
    // zh stays Chinese. C and POSIX count as English, but an empty or unlisted locale is Unknown.
    const std::pair<const char*, L> cases[] = {
        {"fr_FR.UTF-8", L::French},
        {"de_DE@euro", L::German},
        {"pt_BR", L::Portuguese},
        {"hu_HU.UTF-8", L::Hungarian},
        {"en", L::English},
        {"en_GB.ISO-8859-1", L::English},
        {"zh_CN.UTF-8", L::ChineseSimplified},
        {"zh_SG", L::ChineseSimplified},
        {"zh_Hans", L::ChineseSimplified},
        {"zh_TW", L::ChineseTraditional},
        {"zh_HK.UTF-8", L::ChineseTraditional},
        {"zh", L::Chinese},
        {"nb_NO", L::Norwegian},
        {"nn", L::Norwegian},
        {"sr_RS@latin", L::SerboCroatian},
        {"hr_HR", L::SerboCroatian},
        {"he_IL", L::Hebrew},
        {"iw_IL", L::Hebrew},
        {"fo_FO", L::Faroese},
        {"eu_ES", L::Basque},
        {"vi_VN", L::Vietnamese},
        {"C", L::English},
        {"C.UTF-8", L::English},
        {"POSIX", L::English},
        {"xx_YY", L::Unknown},
        {"", L::Unknown},
        {"sw_KE", L::Unknown},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
}

TEST(SystemLanguage, EnvironmentIsReadInLocaleOrder) {
    struct Case {
        std::optional<std::string> language, all, messages, lang;
        L expected;
    };
    // LANGUAGE comes first, then LC_ALL, LC_MESSAGES and LANG. In ":de_AT:fr" the empty first
    // entry is skipped and de_AT is taken. An empty variable counts as unset, so the third case
    // reaches es_ES. With nothing set the answer is English.
    const Case cases[] = {
        {":de_AT:fr", "fr_FR", "es_ES", "it_IT", L::German},
        {std::nullopt, "fr_FR.UTF-8", "es_ES", "it_IT", L::French},
        {"", "", "es_ES", "it_IT", L::Spanish},
        {std::nullopt, std::nullopt, std::nullopt, "ja_JP.UTF-8", L::Japanese},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, L::English},
    };
    for (const Case& c : cases) {
        Testing::ScopedEnvironment environment;
        environment.Set("LANGUAGE", c.language);
        environment.Set("LC_ALL", c.all);
        environment.Set("LC_MESSAGES", c.messages);
        environment.Set("LANG", c.lang);
        EXPECT_EQ(LanguageFromEnvironment(), c.expected) << SystemLanguageName(c.expected);
    }
}
