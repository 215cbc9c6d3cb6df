/*
 * Follows textures into their GPU copies and back out: uploaded a few at a time, kept while
 * unused, replaced after an edit and dropped once the texture is destroyed. Tests drive the cache
 * by hand, with UploadNewPictures, PixelsOf and EndFrame standing for a frame's work, and ask GL
 * by texture name whether a copy still exists.
 */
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
        // glGetTexImage reads whatever texture is bound, so the bind must come first.
        texture.Bind(0);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return texels;
    }

    TextureCache cache;
};

TEST_F(TextureCacheTest, EveryLivePictureIsUploadedOnceAFewAFrameAndKeptWhileItGoesUnseen) {
    Texture2D* texture = Texture2D::Create(8, 4, "Unseen");
    Texture2D* second = Texture2D::Create(2, 2, "Second");
    Texture2D* third = Texture2D::Create(2, 2, "Third");
    EXPECT_FALSE(cache.Holds(*texture));
    cache.UploadNewPictures(2);
    // Three pictures wait and two may go up. The sum does not depend on which two the cache picks.
    const int held = cache.Holds(*texture) + cache.Holds(*second) + cache.Holds(*third);
    EXPECT_EQ(held, 2) << "no more than the frame's share";
    cache.UploadNewPictures(2);
    EXPECT_TRUE(cache.Holds(*texture) && cache.Holds(*second) && cache.Holds(*third))
        << "uploaded before anything draws them";
    const Texture* uploaded = cache.PixelsOf(*texture);
    ASSERT_NE(uploaded, nullptr);
    const GLuint name = uploaded->Name();
    EXPECT_EQ(uploaded->Size(), (PixelSize{8, 4}));
    // Long unseen, as an arrow between two tricks: still there, and found again as it is.
    Frames(cache, 1000);
    EXPECT_TRUE(cache.Holds(*texture));
    EXPECT_TRUE(glIsTexture(name));
    cache.UploadNewPictures(2);
    // The same name means that the copy was neither dropped nor uploaded afresh.
    EXPECT_EQ(cache.PixelsOf(*texture)->Name(), name);
}

TEST_F(TextureCacheTest, ThePictureFollowsEditsAndGoesWithItsModel) {
    Texture2D* texture = Texture2D::Create(2, 2, "Edited");
    const GLuint name = cache.PixelsOf(*texture)->Name();
    // The edit comes after the first upload, so the next PixelsOf has to notice that its copy is
    // out of date.
    texture->SetPixel(1, 1, Color32(255, 0, 0, 255));
    const Texture& edited = *cache.PixelsOf(*texture);
    // Were the old copy deleted first, GL could give its name to the new one and this check would
    // find a live texture.
    EXPECT_FALSE(glIsTexture(name)) << "the old copy is let go";
    EXPECT_EQ(Texels(edited),
              (std::vector<Color32>{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {255, 0, 0, 255}}));
    // Taken now, because `edited` refers to a copy that goes away with the texture below.
    const GLuint editedName = edited.Name();
    Object::DestroyImmediate(texture);
    // The cache lets go of a destroyed texture's copy by the end of a frame.
    Frames(cache, 1);
    EXPECT_FALSE(glIsTexture(editedName));
}

} // namespace
