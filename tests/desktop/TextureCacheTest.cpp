#include "desktop/render/TextureCache.h"
#include "DesktopFixture.h"
#include "platform/objects/Object.h"
#include "platform/ui/Texture2D.h"

#include <vector>

using namespace Fernix::Desktop;
using Fernix::Platform::Color32;
using Fernix::Platform::Object;
using Fernix::Platform::Texture2D;

namespace {

// The host only lends its GL context: the cache under test is the test's own.
class TextureCacheTest : public DesktopFixture {
protected:
    static void Frames(TextureCache& cache, int count) {
        for (int i = 0; i < count; ++i)
            cache.EndFrame();
    }

    // The GPU copy's texels, rows bottom first.
    static std::vector<Color32> Texels(const Texture& texture) {
        std::vector<Color32> texels(static_cast<std::size_t>(texture.Size().width * texture.Size().height));
        texture.Bind(0);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return texels;
    }

    TextureCache cache;
};

TEST_F(TextureCacheTest, EveryLivePictureIsUploadedOnceAndKeptWhileItGoesUnseen) {
    Texture2D* texture = Texture2D::Create(8, 4, "Unseen");
    EXPECT_FALSE(cache.Holds(*texture));
    cache.UploadNewPictures();
    EXPECT_TRUE(cache.Holds(*texture)) << "uploaded before anything draws it";
    const Texture* uploaded = cache.PixelsOf(*texture);
    ASSERT_NE(uploaded, nullptr);
    const GLuint name = uploaded->Name();
    EXPECT_EQ(uploaded->Size(), (PixelSize{8, 4}));
    // Long unseen, as an arrow between two tricks: still there, and found again as it is.
    Frames(cache, 1000);
    EXPECT_TRUE(cache.Holds(*texture));
    EXPECT_TRUE(glIsTexture(name));
    cache.UploadNewPictures();
    EXPECT_EQ(cache.PixelsOf(*texture)->Name(), name);
}

TEST_F(TextureCacheTest, ThePictureFollowsEditsAndGoesWithItsModel) {
    Texture2D* texture = Texture2D::Create(2, 2, "Edited");
    const GLuint name = cache.PixelsOf(*texture)->Name();
    texture->SetPixel(1, 1, Color32(255, 0, 0, 255));
    const Texture& edited = *cache.PixelsOf(*texture);
    EXPECT_FALSE(glIsTexture(name)) << "the old copy is let go";
    EXPECT_EQ(Texels(edited),
              (std::vector<Color32>{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {255, 0, 0, 255}}));
    const GLuint editedName = edited.Name();
    Object::DestroyImmediate(texture);
    Frames(cache, 1);
    EXPECT_FALSE(glIsTexture(editedName));
}

} // namespace
