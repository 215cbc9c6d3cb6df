// The game's localization content: complete files, and the language that a start ends up in.

#include "../platform/files/TempFolder.h"
#include "support/GameRun.h"

#include "localization/ApplicationLocalizationData.h"
#include "localization/LocalizationFile.h"
#include "localization/LocalizationManager.h"

#include <gtest/gtest.h>

using namespace Fernix;
using namespace Fernix::Localization;
using Platform::SystemLanguage;
using Testing::GameRun;

namespace {

// Starts the game under a chosen device language and checks its localization tables and the
// language it ends up in. The first test parses every asset listed in the settings again, so a gap
// is reported by key and language; the second makes one start after another and looks at the
// language before and after the game is ready. The data folder lasts for a whole test, so later
// starts find what earlier ones left there.
class LocalizationContentTest : public ::testing::Test {
protected:
    Platform::Testing::TempFolder data;
};

std::string Text(const char* key) {
    return LocalizationKey(key);
}

} // namespace

// Every key carries every language, as the authoring tools write them, and English, German and French
// are translated; the fallback of untranslated languages to English rests on that.
TEST_F(LocalizationContentTest, EveryShippedKeyHasEveryLanguageAndTheThreeTranslations) {
    GameRun run(data.Path(), SystemLanguage::English);
    const ApplicationLocalizationData* settings = ApplicationLocalizationData::Data();
    ASSERT_NE(settings, nullptr);
    ASSERT_FALSE(settings->localizationAssets.empty());
    for (const auto& resource : settings->localizationAssets) {
        ASSERT_TRUE(resource);
        // Parse throws on a malformed file, which ends the test here instead of giving a partial
        // table.
        const LocalizationAsset asset = LocalizationFile::Parse(resource->Text());
        EXPECT_GT(asset.Count(), 0u) << resource->Name();
        for (const auto& [key, texts] : asset.Items()) {
            // 43 is the full set of languages, Unknown included, as in the default dictionary. A
            // text may be empty, but its language must be present.
            EXPECT_EQ(texts.size(), 43u) << key;
            for (SystemLanguage language :
                 {SystemLanguage::English, SystemLanguage::German, SystemLanguage::French})
                EXPECT_NE(texts.at(language), "") << key << " in " << Platform::SystemLanguageName(language);
        }
    }
    // Covers the application's own loading of the files, which the parsing above does not go
    // through.
    EXPECT_FALSE(run.log.Contains("Failed loading file: "));
}

TEST_F(LocalizationContentTest, AStartFollowsTheDeviceLanguageAndStoresIt) {
    struct Case {
        SystemLanguage device;
        SystemLanguage current;
        const char* cancel;
    };
    const Case cases[] = {
        {SystemLanguage::German, SystemLanguage::German, "Abbrechen"},
        {SystemLanguage::French, SystemLanguage::French, "Annuler"},
        {SystemLanguage::English, SystemLanguage::English, "Cancel"},
        {SystemLanguage::Spanish, SystemLanguage::English, "Cancel"},
        {SystemLanguage::Unknown, SystemLanguage::English, "Cancel"},
    };
    for (const Case& c : cases) {
        // Every case uses the same folder, so the French start follows a German one and must still
        // go by its own device language. Spanish and Unknown fall back to English.
        GameRun run(data.Path(), c.device);
        EXPECT_EQ(LocalizationManager::CurrentLang(), SystemLanguage::English) << "before Ready";
        ASSERT_TRUE(run.RunUntilReady());
        EXPECT_EQ(LocalizationManager::CurrentLang(), c.current) << static_cast<int>(c.device);
        EXPECT_EQ(Text("cancel_key"), c.cancel);
        ASSERT_NE(LocalizationManager::Instance(), nullptr);
        EXPECT_EQ(LocalizationManager::Instance()->Data()->activeLocalization, c.current);
    }
}
