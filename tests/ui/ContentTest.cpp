// The UI's content: every document loads, and every texture finds the PNG the build drew for it.

#include "support/CanvasTest.h"

#include "platform/content/Resources.h"
#include "platform/objects/Object.h"
#include "platform/ui/Texture2D.h"
#include "ui/sprites/GeneratedSprites.h"

#include <filesystem>

using namespace Fernix;
using Fernix::Testing::CanvasTest;

namespace {

using UiContentTest = CanvasTest;

// Loads the shipped UI content and reports each document or texture that fails by its name. One
// test walks the ui folder on disk and loads what it finds through Resources; the other loads the
// textures and looks at their files and pixels. Each also fails when it finds nothing to check.
TEST_F(UiContentTest, EveryUiDocumentLoads) {
    int documents = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(FERNIX_CONTENT_DIR) / "ui")) {
        if (entry.path().extension() != ".json") continue;
        // Turns a file into its resource path: "ui/a/b.json" below the content folder becomes
        // "ui/a/b", with forward slashes on each platform.
        const std::string path =
            std::filesystem::relative(entry.path(), FERNIX_CONTENT_DIR).replace_extension().generic_string();
        SCOPED_TRACE(path);
        // Catching the exception here lets the loop go on, so one run reports all broken
        // documents.
        EXPECT_NO_THROW(
            EXPECT_NE(Platform::Resources::LoadOrThrow(path, Platform::TypeOf<Platform::Object>()), nullptr));
        ++documents;
    }
    EXPECT_GT(documents, 0);
    EXPECT_NE(Platform::Resources::LoadOrThrow("settings/Fernix.UI.ApplicationUIData",
                                               Platform::TypeOf<Platform::Object>()),
              nullptr);
}

TEST_F(UiContentTest, EveryTextureDecodesTheSpriteTheBuildDrew) {
    UI::GeneratedSprites::Locate();
    const auto textures = Platform::Resources::LoadAll<Platform::Texture2D>("ui/textures");
    ASSERT_FALSE(textures.empty());
    for (const Platform::Texture2D* texture : textures) {
        SCOPED_TRACE(texture->Name());
        EXPECT_EQ(std::filesystem::path(texture->File()).parent_path(), UI::GeneratedSprites::Folder());
        const Platform::Vector2 size = Platform::Texture2D::SizeOf(*texture);
        EXPECT_GE(size.x, 64.0f);
        const auto& pixels = texture->Pixels();
        bool drawn = false;
        // Pixels take four bytes with alpha last, so this looks at bytes 3, 7, 11 and so on, and
        // stops at the first that isn't transparent.
        for (std::size_t alpha = 3; alpha < pixels.size() && !drawn; alpha += 4)
            drawn = pixels[alpha] > 0;
        EXPECT_TRUE(drawn) << "decoded from its file, not left blank";
    }
    // Any captured line fails the test, whatever its level.
    for (const auto& line : log.Lines())
        ADD_FAILURE() << line.text;
}

} // namespace
