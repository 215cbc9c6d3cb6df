/*
 * Draws canvas elements over a cleared scene and checks pixels at canvas coordinates. SetUp makes
 * the camera and the canvas once the host exists; Make places a rectangle, Panel puts an Image on
 * it, and tests add other components to such rectangles themselves. At turns canvas points into
 * picture pixels, and Inked counts the pixels that differ from the background, for text whose
 * exact shapes are not fixed.
 */
#include "DesktopFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/StyledText.h"
#include "platform/ui/Texture2D.h"

#include <string>

using namespace Fernix::Desktop;
using namespace Fernix::Platform;

namespace {

const Color kBackground{0.1f, 0.1f, 0.1f, 1.0f};

// A canvas over the scene with nothing scaled: canvas units are the picture's pixels, y up.
class UiRenderTest : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        // Without a host there is nothing to draw with, and `canvas` stays null.
        if (!host) return;
        GameObject* eye = GameObject::Create("Camera");
        auto* camera = eye->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(kBackground);
        // Created with a RectTransform as its transform, which is what makes the static_cast below
        // valid.
        GameObject* root = GameObject::Create("Canvas", TypeOf<RectTransform>());
        root->AddComponent<Canvas>();
        canvas = static_cast<RectTransform*>(&root->GetTransform());
    }

    // A rectangle of `size` centred at `centre`, in canvas units from the bottom left of the parent.
    RectTransform& Make(Vector2 centre, Vector2 size, RectTransform* parent = nullptr) {
        GameObject* object = GameObject::Create("Element", TypeOf<RectTransform>());
        auto& rect = static_cast<RectTransform&>(object->GetTransform());
        rect.SetParent(parent ? parent : canvas, false);
        // With both anchors on the parent's bottom left corner, the size delta is the full size
        // and the position counts from that corner, whatever the parent's size.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
        return rect;
    }

    Image* Panel(Vector2 centre, Vector2 size, Color color, RectTransform* parent = nullptr) {
        auto* image = Make(centre, size, parent).GetGameObject()->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    // The picture's pixel at a canvas point.
    static Color32 At(const Picture& picture, float x, float y) {
        // Picture rows count down from the top, so canvas y = 0 is the last row, height - 1.
        return picture.At(static_cast<int>(x), kGame.height - 1 - static_cast<int>(y));
    }

    // Pixels in a canvas rectangle that are not the background.
    static int Inked(const Picture& picture, Rect area) {
        int count = 0;
        // The upper bounds are left out, so areas that share an edge never count a pixel twice.
        // The wide tolerance of 24 keeps the faintest edges of letters out of the count.
        for (int y = static_cast<int>(area.YMin()); y < static_cast<int>(area.YMax()); ++y)
            for (int x = static_cast<int>(area.XMin()); x < static_cast<int>(area.XMax()); ++x)
                if (!Near(At(picture, static_cast<float>(x), static_cast<float>(y)), Color32(kBackground),
                          24))
                    ++count;
        return count;
    }

    // The parent of every element made without one of its own.
    RectTransform* canvas = nullptr;
};

TEST_F(UiRenderTest, ImagesDrawTheirColourOverTheSceneAndBlendByAlpha) {
    Panel({180, 320}, {200, 100}, {0.2f, 0.6f, 0.3f});
    // Half white over the 0.1 background is 0.5 + 0.05 = 0.55, or 140 in each channel.
    Panel({180, 500}, {100, 100}, {1.0f, 1.0f, 1.0f, 0.5f});
    const Picture picture = Render();
    EXPECT_TRUE(Near(At(picture, 180, 320), Color32(51, 153, 77, 255)));
    EXPECT_TRUE(Near(At(picture, 180, 500), Color32(140, 140, 140, 255)));
    // The first panel spans x from 80 to 280, so x = 20 is bare scene.
    EXPECT_TRUE(Near(At(picture, 20, 320), Color32(kBackground)));
}

TEST_F(UiRenderTest, ARadialFillShowsOnlyTheSweptPart) {
    // A quarter turn clockwise from the top: the upper right quarter.
    Image* ring = Panel({180, 320}, {200, 200}, {1.0f, 0.8f, 0.1f});
    // The fill settings below act on an image in Filled mode, so the mode is chosen along with
    // them.
    ring->SetMode(Image::Mode::Filled);
    ring->SetFillMethod(Image::FillMethod::Radial360);
    ring->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    ring->SetFillAmount(0.25f);
    const Picture picture = Render();
    EXPECT_TRUE(Near(At(picture, 230, 370), Color32(255, 204, 26, 255)));
    // The ring's box is centred at (180, 320); these points lie 50 pixels from the centre each
    // way, one in each quarter the sweep has not reached.
    for (const Vector2 empty : {Vector2(130, 370), Vector2(130, 270), Vector2(230, 270)})
        EXPECT_TRUE(Near(At(picture, empty.x, empty.y), Color32(kBackground))) << empty.ToString();
}

TEST_F(UiRenderTest, AMaskCutsItsChildrenToItsRectangle) {
    RectTransform& mask = Make({180, 320}, {100, 100});
    mask.GetGameObject()->AddComponent<RectMask2D>();
    // Centred in the mask but far wider: it would span x from 30 to 330, while the mask leaves 130
    // to 230.
    Panel({50, 50}, {300, 40}, {0.9f, 0.3f, 0.3f}, &mask);
    const Picture picture = Render();
    EXPECT_TRUE(Near(At(picture, 180, 320), Color32(230, 77, 77, 255)));
    // This point and the next are within the child's own rectangle and outside the mask's, so only
    // the cut can make them background.
    EXPECT_TRUE(Near(At(picture, 240, 320), Color32(kBackground)));
    EXPECT_TRUE(Near(At(picture, 120, 320), Color32(kBackground)));
}

TEST_F(UiRenderTest, TextInksItsBoxInItsColoursAndAlignment) {
    // The box spans x from 10 to 350 and y from 280 to 360; the areas counted below are its two
    // halves and a strip above it.
    auto* text = Make({180, 320}, {340, 80}).GetGameObject()->AddComponent<StyledText>();
    text->SetText("<color=#ff0000>Red</color> words");
    text->SetFontSize(40);
    text->SetAlignment(TextAlignment::Left);
    const Picture picture = Render();
    const int left = Inked(picture, Rect(10, 280, 170, 80)), right = Inked(picture, Rect(180, 280, 170, 80));
    EXPECT_GT(left, 400);
    EXPECT_GT(left, right); // "Red wo" on the left half, "rds" on the right
    // Starts 20 pixels above the box, so ink here would mean text that is placed wrongly or spills
    // out.
    EXPECT_EQ(Inked(picture, Rect(10, 380, 340, 100)), 0);
    // Counts strongly red pixels where the first word stands. White and grey have equal red and
    // green and cannot meet both limits, so the colour tag itself must have worked.
    int red = 0;
    for (int x = 10; x < 80; ++x)
        for (int y = 300; y < 340; ++y)
            if (const Color32 c = At(picture, static_cast<float>(x), static_cast<float>(y));
                c.r > 200 && c.g < 60)
                ++red;
    EXPECT_GT(red, 50);
}

TEST_F(UiRenderTest, ASpriteShowsItsPixelsTheRightWayUp) {
    // Stretched to 200 × 200, each texel covers 100 × 100 pixels. The points sampled, 50 pixels
    // from the centre each way, are the middles of the texels, where smoothing between neighbours
    // changes nothing.
    Texture2D* texture = Texture2D::Create(2, 2);
    texture->SetPixel(0, 0, {255, 0, 0, 255});     // bottom left
    texture->SetPixel(1, 0, {0, 255, 0, 255});     // bottom right
    texture->SetPixel(0, 1, {0, 0, 255, 255});     // top left
    texture->SetPixel(1, 1, {255, 255, 255, 255}); // top right
    // White as the image's colour leaves the sprite's own colours as they are.
    Image* image = Panel({180, 320}, {200, 200}, Color::white);
    image->SetSprite(Sprite::Create(texture));
    Picture picture = Render();
    EXPECT_TRUE(Near(At(picture, 130, 270), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Near(At(picture, 230, 270), Color32(0, 255, 0, 255)));
    EXPECT_TRUE(Near(At(picture, 130, 370), Color32(0, 0, 255, 255)));
    EXPECT_TRUE(Near(At(picture, 230, 370), Color32(255, 255, 255, 255)));
    // An edit reaches the screen on the next frame.
    texture->SetPixel(0, 0, {255, 255, 0, 255});
    picture = Render();
    EXPECT_TRUE(Near(At(picture, 130, 270), Color32(255, 255, 0, 255)));
}

TEST_F(UiRenderTest, ARawImageShowsWhatACameraRendersIntoItsTexture) {
    // A second camera sees a red quad in the upper half of its view over magenta.
    RenderTexture* target = RenderTexture::Create(64, 64);
    GameObject* eye = GameObject::Create("Feed camera");
    // Far off to the side at x = 100, together with its quad, apart from the main camera at its
    // default place.
    eye->GetTransform().SetPosition({100, 0, -10});
    auto* feed = eye->AddComponent<Camera>();
    feed->SetOrthographic(true);
    // The view is 4 units high, from y = -2 to 2, and as wide, because the target is square.
    feed->SetOrthographicSize(2);
    feed->SetClearFlags(CameraClearFlags::SolidColor);
    feed->SetBackgroundColor(Color::magenta);
    // Sends this camera's output, its clear colour included, to the texture instead of the
    // picture.
    feed->SetTargetTexture(target);
    GameObject* quad = GameObject::Create("Quad");
    quad->GetTransform().SetPosition({100, 1, 0});
    // 4 wide and 2 high around y = 1, it covers y from 0 to 2: exactly the upper half of the view.
    quad->AddComponent<MeshFilter>()->SetSharedMesh(MeshBuilder::Quad(4, 2));
    Material* red = Material::Create("Unlit/Color");
    red->SetMainColor(Color::red);
    quad->AddComponent<MeshRenderer>()->SetSharedMaterial(red);
    auto* raw = Make({180, 320}, {200, 200}).GetGameObject()->AddComponent<RawImage>();
    raw->SetTexture(target);

    // One Render call must both fill the target and show it on the canvas.
    const Picture picture = Render();
    // The raw image is centred at y = 320. Red above and magenta below prove that the texture is
    // not shown upside down.
    EXPECT_TRUE(Near(At(picture, 180, 370), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Near(At(picture, 180, 270), Color32(255, 0, 255, 255)));
    // The feed's magenta must not reach the main picture, which keeps its own background.
    EXPECT_TRUE(Near(At(picture, 20, 320), Color32(kBackground)));
}

} // namespace
