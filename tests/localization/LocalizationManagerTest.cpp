// Resolving keys: the merged table, the current language with its fallback, and the diagnostic texts.

#include "../platform/files/TempFolder.h"

#include "localization/ApplicationLocalizationData.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationSetup.h"
#include "localization/TextAsset.h"
#include "platform/content/Resources.h"
#include "platform/context/Context.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Fernix;
using namespace Fernix::Localization;
using Platform::SystemLanguage;

namespace {

// The settings asset starts with no resources; tests add them in code.
class LocalizationManagerTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the temporary folder exists by the time the
    // settings document is written into it. The document is in place before the content root
    // points at the folder, so whatever reads from the root finds it.
    LocalizationManagerTest() {
        Platform::Log::SetConsoleEnabled(false);
        RegisterLocalizationTypes();
        Platform::Files::CreateFolder(content / "settings");
        Platform::Files::WriteAllText(content /
                                          "settings/Fernix.Localization.ApplicationLocalizationData.json",
                                      R"({"type": "Fernix.Localization.ApplicationLocalizationData"})");
        Platform::Resources::SetRoot(content.Path());
    }

    // Returns the settings' own list, not a copy, so a push or pop in a test changes what the next
    // rebuild reads. The table merged earlier stays as it is until that rebuild.
    static std::vector<Platform::Ref<TextAsset>>& Resources() {
        return ApplicationLocalizationData::Data()->localizationAssets;
    }
    static void AddResource(const std::string& name, const std::string& text) {
        Resources().push_back(TextAsset::Create(name, text));
    }
    // The return converts the key to a string, and that conversion does the lookup. Each call
    // therefore resolves afresh, against the table and language of that moment.
    static std::string Text(const std::string& key) { return LocalizationKey(key); }

    // Members are destroyed in reverse order, so the folder outlives the context whose assets were
    // read from it.
    Platform::Testing::TempFolder content;
    Platform::Context context;
    Platform::LogCapture log;
};

} // namespace

TEST_F(LocalizationManagerTest, WithoutResourcesEveryKeyIsNotFoundAndAnyLanguageIsKept) {
    // True does not mean that anything was merged: an empty resource list also counts as loaded.
    EXPECT_TRUE(LocalizationManager::LoadLocalizationFiles());
    EXPECT_EQ(Text("company_name"), "Key 'company_name' not found.");
    EXPECT_EQ(Text(""), "Key '' not found.");
    // Choosing a language looks at its company_name text. With no table entry that lookup yields
    // the diagnostic sentence, which is not empty, so German is kept.
    LocalizationManager::SetCurrentLang(SystemLanguage::German);
    EXPECT_EQ(LocalizationManager::CurrentLang(), SystemLanguage::German) << "a diagnostic text is not empty";
    EXPECT_TRUE(log.Lines().empty()) << "resolving logs nothing";
}

TEST_F(LocalizationManagerTest, TextsResolveBeforeAnyTableIsBuilt) {
    // The resource is listed but nothing builds the table, so the lookup meets an empty one. An
    // empty table is a valid state and is not rebuilt, unlike the null table in the last test.
    AddResource("Texts", R"({"hello": {"English": "Hello"}})");
    EXPECT_EQ(LocalizationManager::CurrentLang(), SystemLanguage::English);
    EXPECT_EQ(Text("hello"), "Key 'hello' not found.") << "the class starts with an empty table";
}

// A key belongs as a whole to the first resource that has it; languages are not merged one by one.
// The second resource's French title is dropped, so French knows the key but has no text for it,
// which gives a different diagnostic from an unknown key.
TEST_F(LocalizationManagerTest, TheEarlierResourceDefinesAKeyForEveryLanguage) {
    AddResource("First", R"({"title": {"English": "First", "German": "Erste"}})");
    AddResource("Second",
                R"({"title": {"English": "Second", "French": "Deuxième"}, "extra": {"French": "En plus"}})");
    LocalizationManager::LoadLocalizationFiles();

    EXPECT_EQ(Text("title"), "First");
    LocalizationManager::SetCurrentLang(SystemLanguage::French);
    EXPECT_EQ(Text("title"), "Key 'title' not found in language.");
    EXPECT_EQ(Text("extra"), "En plus") << "keys only the later resource has still come from it";
}

TEST_F(LocalizationManagerTest, AnEmptyCompanyNameMakesTheLanguageFallBackToEnglish) {
    AddResource("Texts", R"({
        "company_name": {"English": "Fernix", "German": "", "French": "Fernix"},
        "play": {"English": "Play", "German": "Spielen", "French": "Jouer", "Spanish": "Jugar"}})");
    LocalizationManager::LoadLocalizationFiles();

    // The first field is the language asked for, the second the one expected to be in force
    // afterwards.
    struct Case {
        SystemLanguage device;
        SystemLanguage current;
        const char* play;
    };
    // German has an empty company_name, so asking for it gives English and "Play", although
    // "Spielen" exists. Spanish has no company_name entry at all; its lookup gives a non-empty
    // diagnostic, so Spanish stays.
    const Case cases[] = {
        {SystemLanguage::German, SystemLanguage::English, "Play"},
        {SystemLanguage::French, SystemLanguage::French, "Jouer"},
        // Without a company name at all the language stays, and texts without it say so.
        {SystemLanguage::Spanish, SystemLanguage::Spanish, "Jugar"},
        {SystemLanguage::Italian, SystemLanguage::Italian, "Key 'play' not found in language."},
    };
    // The cases share one table and run in order without a reset, so French after German also
    // shows that a fallback does not stick.
    for (const Case& c : cases) {
        LocalizationManager::SetCurrentLang(c.device);
        EXPECT_EQ(LocalizationManager::CurrentLang(), c.current) << static_cast<int>(c.device);
        EXPECT_EQ(Text("play"), c.play) << static_cast<int>(c.device);
    }
}

TEST_F(LocalizationManagerTest, AnEmptyTextIsResolvedAsItIs) {
    // The filled company_name keeps German in force. An empty text under any other key counts as
    // found: it gives neither a diagnostic nor a change of language.
    AddResource("Texts", R"({"company_name": {"German": "Fernix"}, "blank": {"German": ""}})");
    LocalizationManager::LoadLocalizationFiles();
    LocalizationManager::SetCurrentLang(SystemLanguage::German);
    EXPECT_EQ(Text("blank"), "");
}

TEST_F(LocalizationManagerTest, ADefectiveResourceIsSkippedWholeWithItsNameReasonAndText) {
    // The valid entry stands before the bad one on purpose: merging entry by entry while reading
    // would let "early" into the table before the defect is met.
    const std::string bad = R"({"early": {"English": "Early"}, "late": {"Klingon": "Qapla'"}})";
    AddResource("Good", R"({"hello": {"English": "Hello"}})");
    AddResource("Bad", bad);
    // A good resource after the bad one shows that the skip does not end the loading.
    AddResource("AlsoGood", R"({"bye": {"English": "Bye"}})");
    LocalizationManager::LoadLocalizationFiles();

    EXPECT_EQ(Text("hello"), "Hello");
    EXPECT_EQ(Text("bye"), "Bye");
    EXPECT_EQ(Text("early"), "Key 'early' not found.") << "nothing of a defective resource is merged";
    // The defect costs one line at Info level, and loading goes on. This text is short enough to
    // be quoted whole.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Platform::LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text,
              "Failed loading file: Bad; | Not a localization file: \"Klingon\" in the entry "
              "\"late\" is not a language name | Asset text: | " +
                  bad);
}

TEST_F(LocalizationManagerTest, ALongDefectiveResourceIsQuotedByAnExcerptOnOneLine) {
    std::string bad = "{\n";
    // The 500 entries bring the text to about 16,400 bytes, far above the 400 allowed for the log
    // line. The defect comes last, so an excerpt from the start could not show it and the reason
    // has to name the entry.
    for (int i = 0; i < 500; ++i)
        bad += "  \"key" + std::to_string(i) + "\": {\"English\": \"text\"},\n";
    bad += "  \"broken\": 5\n}\n";
    AddResource("Long", bad);
    LocalizationManager::LoadLocalizationFiles();
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0].text;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_THAT(line, ::testing::HasSubstr("the entry \"broken\" is number"));
    EXPECT_THAT(line, ::testing::HasSubstr("(" + std::to_string(bad.size()) + " bytes in all)"));
    EXPECT_LT(line.size(), 400u);
}

TEST_F(LocalizationManagerTest, RebuildingDropsTheKeysOfResourcesNoLongerListed) {
    AddResource("Kept", R"({"kept": {"English": "Kept"}})");
    AddResource("Dropped", R"({"dropped": {"English": "Dropped"}})");
    LocalizationManager::LoadLocalizationFiles();
    EXPECT_EQ(Text("dropped"), "Dropped");

    // This removes the resource added last, "Dropped". Its key would still resolve here, because
    // the table is only replaced by a rebuild.
    Resources().pop_back();
    // OnEnable is called directly on a new manager, and the static lookups then see its result:
    // the table is shared, not held by each manager.
    Platform::Asset::Create<LocalizationManager>()->OnEnable();
    EXPECT_EQ(Text("dropped"), "Key 'dropped' not found.");
    EXPECT_EQ(Text("kept"), "Kept");
}

TEST_F(LocalizationManagerTest, AKeyTakesTheLanguageCurrentWhenItIsConverted) {
    AddResource("Texts", R"({
        "company_name": {"English": "Fernix", "German": "Fernix"},
        "back_button": {"English": "Back", "German": "Zurück"}})");
    LocalizationManager::LoadLocalizationFiles();
    const LocalizationKey key("back_button");

    // The string takes the text at this point and keeps it; the later change of language reaches
    // the key but not this copy.
    const std::string before = key;
    LocalizationManager::SetCurrentLang(SystemLanguage::German);
    std::string label = "old";
    // Assigning to an existing string picks among other overloads than initialising one does, so
    // both forms of conversion are exercised.
    label = key;
    EXPECT_EQ(before, "Back");
    EXPECT_EQ(label, "Zurück");
    EXPECT_EQ(key.ToString(), "Zurück");

    LocalizationKey changed;
    changed.Setkey("company_name");
    EXPECT_EQ(changed.ToString(), "Fernix");
}

TEST_F(LocalizationManagerTest, WithoutATableTheNextLookupRebuildsItFromTheSettings) {
    AddResource("Texts", R"({"hello": {"English": "Hello"}})");
    // Null means that no table exists, which is not the same as an empty one. Reading the accessor
    // leaves it null; only the lookup of a key triggers the rebuild.
    LocalizationManager::SetLocalizationDictionary(nullptr);
    EXPECT_EQ(LocalizationManager::LocalizationDictionary(), nullptr);
    EXPECT_EQ(Text("hello"), "Hello");

    auto table = std::make_unique<LocalizationAsset>();
    table->Add("made", {{SystemLanguage::English, "In code"}});
    // The manager takes ownership, and the new table replaces the old one entirely. "hello" is
    // gone although its resource is still listed in the settings, since a table that is present is
    // used as it is.
    LocalizationManager::SetLocalizationDictionary(std::move(table));
    EXPECT_EQ(Text("made"), "In code");
    EXPECT_EQ(Text("hello"), "Key 'hello' not found.");
}
