/*
 * Reads back the meshes that images build and compares area, bounds, uvs and colours with figures
 * worked out from the rectangle; further tests cover PNG files, textures loaded from content and
 * sprite atlases. The mesh tests go through MeshOf, which joins the parts of a graphic, and
 * BoundsOf, which boxes the result. No frame is run: the mesh is asked for straight after the
 * setters, so it has to reflect them at once. Positions are relative to the rectangle's centre, so
 * a 100x100 image spans -50 to 50.
 */
#include "UiFixture.h"

#include "platform/content/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Texture2D.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::UiFixture;

namespace {

class ImageTest : public UiFixture {
protected:
    // Joins the parts into one mesh. Each part numbers its vertices from 0, so its indices are
    // shifted by the vertices already added: after a part of 4, index 0 becomes 4.
    UiMesh MeshOf(const Graphic& graphic) {
        std::vector<UiMeshPart> parts;
        graphic.PopulateMesh(parts);
        UiMesh all;
        for (const UiMeshPart& part : parts) {
            const auto offset = static_cast<std::uint32_t>(all.vertices.size());
            all.vertices.insert(all.vertices.end(), part.mesh.vertices.begin(), part.mesh.vertices.end());
            for (std::uint32_t index : part.mesh.indices)
                all.indices.push_back(index + offset);
        }
        return all;
    }

    // The seeds lie far outside any image here, so the first vertex replaces them. A mesh without
    // vertices would give an inside-out box, so a caller needs to know that something is drawn.
    static Rect BoundsOf(const UiMesh& mesh) {
        Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (const UiVertex& v : mesh.vertices)
            low = Vector2::Min(low, v.position), high = Vector2::Max(high, v.position);
        return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    }

    // The zero rect stands for the whole texture, which the uv and size checks below rely on.
    Sprite* SpriteOf(int width, int height, Vector4 border = {}) {
        return Sprite::Create(Texture2D::Create(width, height), Rect::zero, {0.5f, 0.5f}, 100.0f, border);
    }

    Image& MakeImage(Vector2 size = {100, 100}) { return *Add<Image>(Make("image", nullptr, size)); }
};

struct FillCase {
    const char* what;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;  // of the 100x100 image
    Rect bounds; // of what is drawn, around the centre
    friend void PrintTo(const FillCase& c, std::ostream* out) { *out << c.what; }
};

class ImageFill : public ImageTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, DrawsThePartTheFillAmountAsksFor) {
    const FillCase& c = GetParam();
    Image& image = MakeImage();
    image.SetMode(Image::Mode::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    const UiMesh mesh = MeshOf(image);
    EXPECT_NEAR(mesh.Area(), c.area, 0.5f) << c.what;
    // With nothing drawn there is no box to compare.
    if (c.area == 0.0f) return;
    const Rect bounds = BoundsOf(mesh);
    EXPECT_NEAR(bounds.XMin(), c.bounds.XMin(), 0.01f) << c.what;
    EXPECT_NEAR(bounds.XMax(), c.bounds.XMax(), 0.01f) << c.what;
    EXPECT_NEAR(bounds.YMin(), c.bounds.YMin(), 0.01f) << c.what;
    EXPECT_NEAR(bounds.YMax(), c.bounds.YMax(), 0.01f) << c.what;
    for (const UiVertex& v : mesh.vertices) { // no sprite: uv 0..1 over the rectangle
        EXPECT_NEAR(v.uv.x, (v.position.x + 50) / 100, 1e-4f) << c.what;
        EXPECT_NEAR(v.uv.y, (v.position.y + 50) / 100, 1e-4f) << c.what;
    }
}

using Fill = Image::FillMethod;
// Clockwise from the bottom sweeps the lower left first, so a quarter is the 50x50 quadrant there.
// An eighth ends at that quadrant's corner: a triangle of 50 * 50 / 2 = 1250 whose box is still
// the full quadrant. Half around a corner is cut along the diagonal, so 5000 of area touches all
// four sides.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFill,
    ::testing::Values(
        FillCase{"horizontal from the left", Fill::Horizontal, 0, true, 0.3f, 3000, {-50, -50, 30, 100}},
        FillCase{"horizontal from the right", Fill::Horizontal, 1, true, 0.3f, 3000, {20, -50, 30, 100}},
        FillCase{"vertical from the top", Fill::Vertical, 1, true, 0.25f, 2500, {-50, 25, 100, 25}},
        FillCase{"radial quarter clockwise from the bottom",
                 Fill::Radial360,
                 0,
                 true,
                 0.25f,
                 2500,
                 {-50, -50, 50, 50}},
        FillCase{"radial quarter anticlockwise", Fill::Radial360, 0, false, 0.25f, 2500, {0, -50, 50, 50}},
        FillCase{
            "radial eighth reaches the corner", Fill::Radial360, 0, true, 0.125f, 1250, {-50, -50, 50, 50}},
        FillCase{"radial three quarters", Fill::Radial360, 2, true, 0.75f, 7500, {-50, -50, 100, 100}},
        FillCase{"around a corner, half", Fill::Radial90, 0, true, 0.5f, 5000, {-50, -50, 100, 100}},
        FillCase{"around an edge, half", Fill::Radial180, 0, true, 0.5f, 5000, {-50, -50, 50, 100}},
        FillCase{"empty", Fill::Radial360, 0, true, 0.0f, 0, {}},
        FillCase{"full", Fill::Radial360, 0, true, 1.0f, 10000, {-50, -50, 100, 100}}));

TEST_F(ImageTest, FillAmountStaysWithinZeroAndOne) {
    Image& image = MakeImage();
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f);
}

TEST_F(ImageTest, NineSlicesKeepTheirBordersAndShrinkThemWhenTooSmall) {
    Image& image = MakeImage({100, 60});
    image.SetSprite(SpriteOf(30, 30, {10, 10, 10, 10}));
    image.SetMode(Image::Mode::Sliced);
    UiMesh mesh = MeshOf(image);
    // Three by three slices of two triangles each, so 6 indices per slice.
    EXPECT_EQ(mesh.indices.size(), 9u * 6u);
    EXPECT_NEAR(mesh.Area(), 6000, 0.01f);
    // Vertices 0 and 2 are opposite corners of the first slice: its uv ends at 10 of the 30 pixels
    // while its width stays 10 units.
    EXPECT_NEAR(mesh.vertices[0].uv.x, 0, 1e-5f);
    EXPECT_NEAR(mesh.vertices[2].uv.x, 10.0f / 30.0f, 1e-5f) << "the corner samples the border's pixels";
    EXPECT_NEAR(mesh.vertices[2].position.x - mesh.vertices[0].position.x, 10, 1e-4f);

    image.SetFillCenter(false);
    // The centre is what the borders leave: 100 - 20 by 60 - 20.
    EXPECT_NEAR(MeshOf(image).Area(), 6000 - 80 * 40, 0.01f);

    // Borders of 10 + 10 do not fit in 15, so both shrink by 15 / 20 to 7.5.
    image.GetRectTransform()->SetSizeDelta({15, 15});
    mesh = MeshOf(image);
    EXPECT_NEAR(mesh.vertices[2].position.x - mesh.vertices[0].position.x, 7.5f, 1e-4f);
    EXPECT_FLOAT_EQ(image.PreferredWidth(), 20.0f) << "a sliced image asks for its borders";
}

TEST_F(ImageTest, PreserveAspectAndNativeSize) {
    Image& image = MakeImage();
    image.SetSprite(SpriteOf(200, 100));
    image.SetPreserveAspect(true);
    const Rect drawn = BoundsOf(MeshOf(image));
    // A 2:1 sprite in a square is limited by the width: 100 wide, 50 high and centred, so y starts
    // at -25.
    EXPECT_EQ(drawn, Rect(-50, -25, 100, 50));
    EXPECT_FLOAT_EQ(image.PreferredWidth(), 200.0f);
    EXPECT_FLOAT_EQ(image.PreferredHeight(), 100.0f);
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform()->GetRect().Size(), Vector2(200, 100));
}

TEST_F(ImageTest, ColourTintAndGroupAlphaReachTheVertices) {
    Image& image = MakeImage();
    image.SetColor({1, 0.5f, 0.5f, 0.8f});
    // A duration of 0 puts the tint in place at once, so no frame has to run first.
    image.CrossFadeColor({0.5f, 1, 1, 1}, 0, true);
    const UiMesh mesh = MeshOf(image);
    ASSERT_FALSE(mesh.vertices.empty());
    // Colour and tint multiply per channel: 1 * 0.5, 0.5 * 1, 0.5 * 1 and 0.8 * 1.
    EXPECT_EQ(mesh.vertices[0].color, Color(0.5f, 0.5f, 0.5f, 0.8f));
}

TEST_F(ImageTest, RawImageShowsItsUvWindowAndTakesItsNativeSize) {
    RawImage& raw = *Add<RawImage>(Make("raw"));
    raw.SetTexture(Texture2D::Create(64, 32));
    raw.SetUvRect({0.5f, 0, 0.5f, 1});
    raw.SetNativeSize();
    // The uv window shows half of the 64 pixels across and all 32 down.
    EXPECT_EQ(raw.GetRectTransform()->GetRect().Size(), Vector2(32, 32));
    const UiMesh mesh = MeshOf(raw);
    EXPECT_EQ(mesh.vertices[0].uv, Vector2(0.5f, 0));
    EXPECT_EQ(mesh.vertices[2].uv, Vector2(1, 1));
}

TEST_F(ImageTest, PngFilesRoundTripWithTheBottomRowFirst) {
    Texture2D* texture = Texture2D::Create(3, 2, "pattern");
    // The two marked pixels sit in opposite corners and differ in colour and alpha, so flipped
    // rows or columns would show.
    texture->SetPixel(0, 0, {255, 0, 0, 255});
    texture->SetPixel(2, 1, {0, 0, 255, 128});
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "fernix-ui-pattern.png";
    texture->WritePng(file);
    Texture2D* loaded = Texture2D::LoadPng(file);
    EXPECT_EQ(loaded->Width(), 3);
    EXPECT_EQ(loaded->Height(), 2);
    EXPECT_EQ(loaded->GetPixel(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(loaded->GetPixel(2, 1), Color32(0, 0, 255, 128));
    EXPECT_EQ(loaded->Pixels(), texture->Pixels());
    // Columns run from 0 to 2, so 3 is the first one outside.
    EXPECT_THROW(loaded->GetPixel(3, 0), std::out_of_range);
    std::filesystem::remove(file);
}

TEST_F(ImageTest, BrokenImagesFailWithTheirName) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "fernix-ui-images";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "broken.png";
    std::ofstream(file) << "not a png";
    // Caught by hand instead of through EXPECT_THROW because the message has to name the file.
    try {
        Texture2D::LoadPng(file);
        ADD_FAILURE() << "no error";
    } catch (const TextureError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
    EXPECT_THROW(Texture2D::Create(0, 4), TextureError);
    // From content (a path relative to the content folder) a broken file logs and leaves a
    // blank texture.
    std::ofstream(folder / "Broken.json")
        << R"({"type": "Texture2D", "fields": {"file": "broken.png", "width": 4, "height": 2}})";
    Resources::SetRoot(folder);
    Texture2D* lazy = Resources::Load<Texture2D>("Broken");
    ASSERT_NE(lazy, nullptr);
    // This has to come before Pixels, which triggers the decoding and its error.
    EXPECT_FALSE(log.Contains("broken.png")) << "decoded on first use only";
    // The blank texture takes its 4x2 size from the JSON, at 4 bytes a pixel.
    EXPECT_EQ(lazy->Pixels().size(), 4u * 2u * 4u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, (folder / "broken.png").string()));
    std::filesystem::remove_all(folder);
}

TEST_F(ImageTest, SpriteAtlasFindsSpritesByNameAndIndex) {
    Texture2D* sheet = Texture2D::Create(128, 64, "sheet");
    SpriteAtlas* atlas = SpriteAtlas::Create(
        sheet, {{"coin", {0, 0, 64, 64}, {0.5f, 0.5f}, {}}, {"gem", {64, 32, 32, 32}, {0.5f, 0.5f}, {}}});
    Sprite* gem = atlas->GetSprite("gem");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem, atlas->GetSprite(1)) << "one sprite per entry";
    EXPECT_EQ(gem->Name(), "gem");
    // The pixel rect divided by the 128x64 sheet: 64 / 128, 32 / 64, 32 / 128 and 32 / 64.
    EXPECT_EQ(gem->Uv(), Rect(0.5f, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(atlas->IndexOf("missing"), -1);
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
    EXPECT_EQ(atlas->GetSprite(2), nullptr);
}

} // namespace
