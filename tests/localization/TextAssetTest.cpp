// Text resources: the text given in the document, or read once from a file under the content folder.

#include "../platform/files/TempFolder.h"

#include "localization/LocalizationSetup.h"
#include "localization/TextAsset.h"
#include "platform/content/Resources.h"
#include "platform/context/Context.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Fernix;
using Localization::TextAsset;

namespace {

class TextAssetTest : public ::testing::Test {
protected:
    // Resources and the Write helper work on the same temporary folder, so a file written by a
    // test is what the next load finds. The "texts" folder is made here so that tests can write
    // below it.
    TextAssetTest() {
        Platform::Log::SetConsoleEnabled(false);
        Localization::RegisterLocalizationTypes();
        Platform::Resources::SetRoot(content.Path());
        Platform::Files::CreateFolder(content / "texts");
    }
    void Write(const std::string& path, const std::string& text) const {
        Platform::Files::WriteAllText(content / path, text);
    }
    // The path goes without ".json", which Write needs spelled out. The result may be null, as for
    // a document outside the content folder.
    TextAsset* Load(const std::string& path) const { return Platform::Resources::Load<TextAsset>(path); }

    Platform::Testing::TempFolder content;
    Platform::Context context;
    Platform::LogCapture log;
};

} // namespace

TEST_F(TextAssetTest, ADocumentNamingAFileReadsItOnceOnFirstUse) {
    Write("texts/Common.json", "{\"a\": 1}\n");
    // The document gives no name, so the asset is named after its own file. The text file has the
    // same file name but lies in a different folder.
    Write("Common.json", R"({"type": "TextAsset", "fields": {"file": "texts/Common.json"}})");
    TextAsset* asset = Load("Common");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Name(), "Common");
    // Changing the file after the load but before the first Text() shows that loading does not
    // read it. The second change shows that the first text read is kept.
    Write("texts/Common.json", "changed");
    EXPECT_EQ(asset->Text(), "changed");
    Write("texts/Common.json", "changed again");
    EXPECT_EQ(asset->Text(), "changed");
}

TEST_F(TextAssetTest, ADocumentMayHoldItsTextItself) {
    // In the raw literal \n stays a backslash and a letter; the JSON parser turns it into the line
    // break expected below.
    Write("Inline.json", R"({"type": "TextAsset", "fields": {"text": "line one\nline two"}})");
    EXPECT_EQ(Load("Inline")->Text(), "line one\nline two");
    EXPECT_EQ(TextAsset::Create("Made", "in code")->Text(), "in code");
}

TEST_F(TextAssetTest, AMissingFileIsLoggedOnceAndReadsAsEmpty) {
    Write("Missing.json", R"({"type": "TextAsset", "fields": {"file": "texts/Nowhere.json"}})");
    const TextAsset* asset = Load("Missing");
    EXPECT_EQ(asset->Text(), "");
    // The second read must add no line: a failed read is remembered just as a successful one is.
    EXPECT_EQ(asset->Text(), "");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Platform::LogLevel::Error);
    EXPECT_THAT(log.Lines()[0].text, ::testing::HasSubstr("TextAsset 'Missing': "));
    EXPECT_THAT(log.Lines()[0].text, ::testing::HasSubstr("Nowhere.json"));
}

// Content reads only what its folder holds: a file outside it is one error line and no text.
TEST_F(TextAssetTest, AFileOutsideTheContentFolderIsRefusedAndNeverRead) {
    const Platform::Testing::TempFolder outside;
    Platform::Files::WriteAllText(outside / "secret", "not content");
    const std::string escaping = "../" + outside.Path().filename().string() + "/secret";
    // Without this check a wrongly built path would also read as empty, and the test would pass
    // for the wrong reason.
    ASSERT_EQ(Platform::Files::ReadAllText(content / escaping), "not content") << "the path does lead to it";
    // Three ways out of the folder: climbing at once, climbing after first entering "texts", and
    // an absolute path.
    const std::string references[] = {escaping, "texts/../../" + outside.Path().filename().string() + "/secret",
                                      (outside / "secret").string()};
    for (const std::string& reference : references) {
        SCOPED_TRACE(reference);
        Write("Outside.json", R"({"type": "TextAsset", "fields": {"file": ")" + reference + R"("}})");
        // Each round rewrites the same document, so the loaded assets are dropped first; otherwise
        // Load could hand back the asset of the round before.
        Platform::Resources::UnloadAll();
        // The log keeps growing across the rounds, so each one counts from where it began.
        const std::size_t before = log.Lines().size();
        EXPECT_EQ(Load("Outside")->Text(), "");
        ASSERT_EQ(log.Lines().size(), before + 1);
        EXPECT_EQ(log.Lines().back().level, Platform::LogLevel::Error);
        EXPECT_THAT(log.Lines().back().text, ::testing::HasSubstr("TextAsset 'Outside': '" + reference + "'"));
    }
    Write("texts/Inner.json", "inner");
    // What counts is where the path ends, not whether it contains "..".
    Write("Inner.json", R"({"type": "TextAsset", "fields": {"file": "texts/../texts/Inner.json"}})");
    EXPECT_EQ(Load("Inner")->Text(), "inner") << "a detour that stays inside is fine";
}

TEST_F(TextAssetTest, ADocumentPathOutsideTheContentFolderLoadsNothing) {
    const Platform::Testing::TempFolder outside;
    // The document is valid and holds its own text, so only its place can be the reason for the
    // refusal. Here the result is null, not an asset with empty text.
    Platform::Files::WriteAllText(outside / "Stray.json", R"({"type": "TextAsset", "fields": {"text": "stray"}})");
    EXPECT_EQ(Load("../" + outside.Path().filename().string() + "/Stray"), nullptr);
    EXPECT_THAT(log.Lines().back().text, ::testing::HasSubstr("names a file outside the content folder"));
}
