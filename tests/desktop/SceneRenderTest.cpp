/*
 * Renders small mesh scenes through the desktop host and checks single pixels of the picture that
 * comes back. SceneRenderTest adds an orthographic camera, ambient light and one directional light
 * once the base fixture has made the host; its tests then place meshes, call Render and sample the
 * result by world coordinates. PixelOf relies on the camera size chosen in SetUp, so the two must
 * change together. WideWindowTest builds on the bare base fixture instead and brings its own
 * camera.
 */
#include "DesktopFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace Fernix::Desktop;
using namespace Fernix::Platform;

namespace {

// Used both to clear the picture and to state the expected pixel, so the checks follow when it
// changes. As bytes it is about (26, 51, 102).
const Color kBackground{0.1f, 0.2f, 0.4f, 1.0f};

class SceneRenderTest : public DesktopFixture {
protected:
    // The base set-up has to run first because it provides the host. Without a host no scene is
    // built and `camera` stays null.
    void SetUp() override {
        DesktopFixture::SetUp();
        if (!host) return;
        // Looks along +Z at the origin; 10 world units span the picture's height.
        GameObject* eye = GameObject::Create("Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // This is half the visible height: 5 up and 5 down make the 10 units that PixelOf divides
        // by.
        camera->SetOrthographicSize(5);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(kBackground);
        RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f});
        GameObject* sun = GameObject::Create("Sun");
        sun->GetTransform().SetPosition({0, 0, 0});
        sun->AddComponent<Light>(); // directional along +Z: straight onto faces turned to the camera
    }

    // The lit default suits tests that reckon with the light; tests that want the material's own
    // colour in the picture pass an unlit shader.
    static Material* Colored(Color color, std::string shader = "Standard") {
        Material* material = Material::Create(std::move(shader));
        material->SetMainColor(color);
        return material;
    }

    // The renderer is returned so that a test can still turn the object or move it to another
    // layer. The material is shared, not set per object: two meshes may use one, and a later
    // change to it shows on both.
    static MeshRenderer* Place(Mesh* mesh, Vector3 position, Material* material) {
        GameObject* object = GameObject::Create("Mesh");
        object->GetTransform().SetPosition(position);
        object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // The picture pixel of a world point on the z = 0 plane.
    static std::pair<int, int> PixelOf(float x, float y) {
        // Pixels per world unit. Rows count down from the top, so y is subtracted: the point (0,
        // 3) lies 0.3 of the height above the middle, which is 0.2 of the height from the top.
        const float unit = kGame.height / 10.0f;
        return {static_cast<int>(kGame.width / 2.0f + x * unit),
                static_cast<int>(kGame.height / 2.0f - y * unit)};
    }

    static Color32 At(const Picture& picture, float x, float y) {
        const auto [px, py] = PixelOf(x, y);
        return picture.At(px, py);
    }

    Camera* camera = nullptr;
};

TEST_F(SceneRenderTest, ALitMeshShowsItsColourOverTheBackground) {
    // With ambient 0.2 and the light at full strength the factor is 1.2: red 1.2 clamps to 255,
    // green 0.24 gives 61 and blue 0.12 gives 31.
    Place(MeshBuilder::Box({2, 2, 2}), {0, 0, 0}, Colored({1.0f, 0.2f, 0.1f}));
    const Picture picture = Render();
    // Facing the light: colour × (ambient + light) is the colour itself, clamped.
    EXPECT_TRUE(Near(At(picture, 0, 0), Color32(255, 61, 31, 255), 8));
    // The box reaches up to y = 1 only, so y = 3 is clear of it.
    EXPECT_TRUE(Near(At(picture, 0, 3), Color32(kBackground)));
    EXPECT_TRUE(Near(picture.At(0, 0), Color32(kBackground)));
}

TEST_F(SceneRenderTest, FacesAwayFromTheLightAreDarkerButNotBlack) {
    Material* grey = Colored({0.8f, 0.8f, 0.8f});
    Place(MeshBuilder::Quad(2, 2), {-2, 0, 0}, grey);
    MeshRenderer* turned = Place(MeshBuilder::Quad(2, 2), {2, 0, 0}, grey);
    // Turned by 70 degrees the face gets cos 70, about 0.34, of the light, and is still about 0.68
    // units wide on screen, so its centre remains a valid sample point.
    turned->GetTransform().SetEulerAngles({0, 70, 0});
    const Picture picture = Render();
    const Color32 lit = At(picture, -2, 0), side = At(picture, 2, 0);
    // By the same sum as for the box, the lit face is near 0.8 × 1.2, or 245, and the turned one
    // near 0.8 × 0.54, or 111.
    EXPECT_GT(lit.r, side.r + 30);
    // Ambient light alone gives 0.8 × 0.2 = 0.16, about 41, so this bound fails if the ambient
    // part is lost.
    EXPECT_GT(side.r, 40);
}

TEST_F(SceneRenderTest, EmissionAddsOnTopAndFollowsTheMaterial) {
    // A black main colour reflects nothing, which leaves emission as the only source of the pixel.
    Material* glow = Colored({0.0f, 0.0f, 0.0f});
    glow->SetColor(Material::kEmissionColor, {0.0f, 0.5f, 0.0f});
    Place(MeshBuilder::Quad(3, 3), {0, 0, 0}, glow);
    EXPECT_TRUE(Near(At(Render(), 0, 0), Color32(0, 128, 0, 255)));
    // The material is changed after it has been drawn once, so the second picture must read the
    // new value rather than one kept from the first.
    glow->SetColor(Material::kEmissionColor, {0.0f, 1.0f, 0.0f});
    EXPECT_TRUE(Near(At(Render(), 0, 0), Color32(0, 255, 0, 255)));
}

TEST_F(SceneRenderTest, NearerMeshesHideFartherOnesAndTransparentOnesBlend) {
    // The camera stands at z = -10, so z = 2 is behind z = 1. Being orthographic, it shows all
    // three quads at their plain x and y, and PixelOf holds for them too.
    Place(MeshBuilder::Quad(4, 4), {0, 0, 2}, Colored({0, 0, 1}, "Unlit/Color"));
    Place(MeshBuilder::Quad(2, 2), {-1, 0, 1}, Colored({1, 0, 0}, "Unlit/Color"));
    Place(MeshBuilder::Quad(2, 2), {1, 0, 1}, Colored({1, 1, 1, 0.5f}, "Unlit/Transparent"));
    const Picture picture = Render();
    EXPECT_TRUE(Near(At(picture, -1.5f, 0), Color32(255, 0, 0, 255)));
    // Half white over blue: red and green are 0.5 × 1 + 0.5 × 0, or 128, and blue stays at 255.
    EXPECT_TRUE(Near(At(picture, 1.5f, 0), Color32(128, 128, 255, 255)));
    // The small quads end at y = 1 and the blue one at y = 2, so here blue is seen uncovered.
    EXPECT_TRUE(Near(At(picture, 0, 1.8f), Color32(0, 0, 255, 255)));
}

TEST_F(SceneRenderTest, LayersOutsideTheCullingMaskAreNotDrawn) {
    MeshRenderer* hidden = Place(MeshBuilder::Quad(3, 3), {0, 0, 0}, Colored({1, 1, 1}, "Unlit/Color"));
    hidden->GetGameObject()->SetLayer(5);
    // All bits set but bit 5: the camera draws every layer except the one the quad was just put
    // on.
    camera->SetCullingMask(~(1 << 5));
    EXPECT_TRUE(Near(At(Render(), 0, 0), Color32(kBackground)));
}

// A window twice as wide as the game: the picture keeps the game's shape in the middle.
class WideWindowTest : public DesktopFixture {
protected:
    Fernix::Desktop::DesktopOptions Options() const override {
        Fernix::Desktop::DesktopOptions options = DesktopFixture::Options();
        // Only the window grows; the game's size is left as the base options give it, which leaves
        // room for bars at both sides.
        options.window.size = PixelSize{kGame.width * 2, kGame.height};
        return options;
    }
};

TEST_F(WideWindowTest, ThePictureKeepsTheGamesShapeAndCamerasFillIt) {
    GameObject* eye = GameObject::Create("Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kBackground);
    const Picture picture = Render();
    EXPECT_EQ(picture.size, kGame);
    // The first and last pixels are opposite corners. Both show the camera's colour, so the clear
    // reaches the edges and no bar is part of the picture.
    EXPECT_TRUE(Near(picture.At(0, 0), Color32(kBackground)));
    EXPECT_TRUE(Near(picture.At(kGame.width - 1, kGame.height - 1), Color32(kBackground)));
}

} // namespace
