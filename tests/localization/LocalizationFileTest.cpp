// The localization file format, and the table operations that complete entries.

#include "localization/LocalizationFile.h"
#include "localization/TextAsset.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Fernix::Localization;
using Fernix::Platform::SystemLanguage;
using ::testing::HasSubstr;

// Checks the strict JSON reader for tables of keys and language texts, and the operations on such
// a table. Parse gives the whole table or throws with a reason, while FromTextAsset turns that
// failure into a log line and an empty table. Neither adds languages the file leaves out; Verify
// does that afterwards, with empty texts, up to the set that GenerateDefaultDictionary gives.
TEST(LocalizationFileTest, EachKeyKeepsExactlyTheLanguagesAndTextsTheFileGives) {
    const LocalizationAsset asset = LocalizationFile::Parse(R"({
        "company_name": {"English": "Fernix", "German": ""},
        "Two_Lines": {"ChineseSimplified": "a\nb", "Unknown": "?"},
        "empty": {}
    })");
    ASSERT_EQ(asset.Count(), 3u);
    const LanguageTexts* company = asset.Find("company_name");
    ASSERT_NE(company, nullptr);
    // German with an empty text is kept as an entry of its own, distinct from a language that is
    // missing.
    EXPECT_EQ(*company, (LanguageTexts{{SystemLanguage::English, "Fernix"}, {SystemLanguage::German, ""}}));
    // The file's \n is a JSON escape, as the raw literal leaves it untouched, and parsing turns it
    // into a real line break.
    EXPECT_EQ(*asset.Find("Two_Lines"),
              (LanguageTexts{{SystemLanguage::ChineseSimplified, "a\nb"}, {SystemLanguage::Unknown, "?"}}));
    // An entry without languages is still an entry: Find gives an empty table for it, not null.
    EXPECT_TRUE(asset.Find("empty")->empty());
    EXPECT_EQ(asset.Find("two_lines"), nullptr) << "keys are case-sensitive";
}

TEST(LocalizationFileTest, AnythingButKeysOfLanguageTextsFailsTheWholeFileSayingWhy) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // One bad entry fails the file even after a good one, as with "ok" before "a". Language names
    // must match exactly, so "english" is refused. The last case is an ordinary literal because
    // its escape has to become the byte 0xFF, which never occurs in valid UTF-8.
    const Case cases[] = {
        {"", "parse error"},
        {R"({"a": {"English": "x"})", "parse error"},
        {R"(["company_name"])", "the text is array"},
        {R"("company_name")", "the text is string"},
        {R"({"ok": {"English": "x"}, "a": "text"})", "the entry \"a\" is string"},
        {R"({"a": null})", "the entry \"a\" is null"},
        {R"({"a": {"Klingon": "x"}})", "\"Klingon\" in the entry \"a\" is not a language name"},
        {R"({"a": {"english": "x"}})", "\"english\" in the entry \"a\" is not a language name"},
        {R"({"a": {"Hugarian": "x"}})", "\"Hugarian\" in the entry \"a\" is not a language name"},
        {R"({"a": {"English": 5}})", "the English text of the entry \"a\" is number"},
        {R"({"a": {"English": null}})", "the English text of the entry \"a\" is null"},
        {R"({"a": {"English": {"x": "y"}}})", "the English text of the entry \"a\" is object"},
        {"{\"a\": {\"English\": \"\xff\"}}", "invalid string"},
    };
    for (const Case& c : cases) {
        try {
            LocalizationFile::Parse(c.text);
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run. An exception of another type is not caught below and fails the test.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const LocalizationFileError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.reason)) << c.text;
            EXPECT_THAT(error.what(), HasSubstr("Not a localization file: ")) << c.text;
        }
    }
}

TEST(LocalizationFileTest, FromTextAssetLogsAFailureAndGivesAnEmptyTable) {
    Fernix::Platform::Context context;
    Fernix::Platform::Log::SetConsoleEnabled(false);
    Fernix::Platform::LogCapture log;

    const LocalizationAsset good =
        LocalizationAsset::FromTextAsset(*TextAsset::Create("Good", R"({"a": {"French": "b"}})"));
    EXPECT_EQ(*good.Find("a"), (LanguageTexts{{SystemLanguage::French, "b"}}))
        << "taken as the file gives it";
    EXPECT_TRUE(log.Lines().empty());

    const LocalizationAsset bad = LocalizationAsset::FromTextAsset(*TextAsset::Create("Bad", "{oops"));
    EXPECT_EQ(bad.Count(), 0u);
    // An assertion, since the lines below index the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    // The failure is logged as Info, so a search of the log for errors would not find it.
    EXPECT_EQ(log.Lines()[0].level, Fernix::Platform::LogLevel::Info);
    EXPECT_THAT(log.Lines()[0].text,
                ::testing::StartsWith("Deserialization failed: Not a localization file: "));
}

TEST(LocalizationAssetTest, TheDefaultDictionaryHoldsEveryLanguageWithTheEmptyText) {
    const LanguageTexts texts = LocalizationAsset::GenerateDefaultDictionary();
    ASSERT_EQ(texts.size(), 43u);
    int number = 0;
    for (const auto& [language, text] : texts) {
        // The languages must come in order with the values 0 to 42, so a gap or a stray value
        // fails even when the count is right.
        EXPECT_EQ(static_cast<int>(language), number++);
        EXPECT_EQ(text, "");
    }
}

TEST(LocalizationAssetTest, VerifyAddsTheMissingLanguagesAndKeepsEveryText) {
    LocalizationAsset asset =
        LocalizationFile::Parse(R"({"a": {"German": "Hallo", "English": ""}, "b": {}})");
    // Works in place: "a" has two languages and gains 41, "b" has none and gains all 43.
    asset.Verify();
    for (const char* key : {"a", "b"})
        EXPECT_EQ(asset.Find(key)->size(), 43u) << key;
    EXPECT_EQ(asset.Find("a")->at(SystemLanguage::German), "Hallo");
    EXPECT_EQ(asset.Find("a")->at(SystemLanguage::Unknown), "");
    EXPECT_EQ(asset.Find("b")->at(SystemLanguage::Afrikaans), "");
}

TEST(LocalizationAssetTest, AKeyIsAddedOnceAndTheFirstEntryStays) {
    LocalizationAsset asset;
    EXPECT_TRUE(asset.Add("a", {{SystemLanguage::English, "first"}}));
    // A refused entry is not merged either: its German text stays out although the first entry has
    // none.
    EXPECT_FALSE(asset.Add("a", {{SystemLanguage::English, "second"}, {SystemLanguage::German, "zweite"}}));
    EXPECT_EQ(*asset.Find("a"), (LanguageTexts{{SystemLanguage::English, "first"}}));
}
