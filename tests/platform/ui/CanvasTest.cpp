/*
 * Checks the scale a root canvas takes from the screen size and its scaler settings, and which
 * canvas a nested one sorts with. The scaling cases share one parameterised body: it sets up the
 * scaler, resizes the screen, forces an update and only then reads the scale, the size in canvas
 * units and the world corners.
 */
#include "UiFixture.h"

#include <cmath>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::UiFixture;

namespace {

class CanvasTest : public UiFixture {};

struct ScaleCase {
    Vector2 screen;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchWidthOrHeight;
    float scale;
    friend void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.screen << " scale " << c.scale; }
};

class CanvasScaling : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaling, RootCanvasCoversTheScreenAtItsScale) {
    const ScaleCase& c = GetParam();
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->SetUiScaleMode(c.mode);
    scaler->SetMatchMode(c.match);
    scaler->SetMatchWidthOrHeight(c.matchWidthOrHeight);
    // Set for all cases, though only the ConstantPixelSize row expects 1.25; the others show that
    // scaling with the screen does not use it.
    scaler->SetScaleFactor(1.25f);
    Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
    // The canvas is measured in its own units: 1080x1920 at scale 1.5 is 720x1280.
    EXPECT_EQ(CanvasRect().GetRect().Size(), c.screen / c.scale);
    const auto corners = CanvasRect().WorldCorners();
    EXPECT_EQ(corners[0], Vector3::zero) << "the canvas starts at the screen's bottom-left pixel";
    EXPECT_EQ(corners[2], Vector3(c.screen.x, c.screen.y, 0));
}

using Mode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;
// A 1440x1280 screen is twice as wide as the 720x1280 one of scale 1 but no taller, so the two
// axes disagree: matching width gives 2, height 1, halfway their geometric mean sqrt(2), Expand
// the smaller ratio and Shrink the larger.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaling,
    ::testing::Values(
        ScaleCase{{720, 1280}, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, 1},
        ScaleCase{{1080, 1920}, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, 1.5f},
        ScaleCase{{1440, 1280}, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, 2},
        ScaleCase{{1440, 1280}, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, 1},
        ScaleCase{{1440, 1280}, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
        ScaleCase{{1440, 1280}, Mode::ScaleWithScreenSize, Match::Expand, 0, 1},
        ScaleCase{{1440, 1280}, Mode::ScaleWithScreenSize, Match::Shrink, 0, 2},
        ScaleCase{{800, 600}, Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0, 1.25f}));

TEST_F(CanvasTest, NestedCanvasesSortWithTheirRootUnlessTheyOverride) {
    RectTransform& panel = Make("panel");
    Canvas* nested = Add<Canvas>(panel);
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(nested->RootCanvas(), canvas);
    EXPECT_EQ(nested->SortingCanvas(), canvas);
    nested->SetOverrideSorting(true);
    EXPECT_EQ(nested->SortingCanvas(), nested);
    EXPECT_EQ(panel.GetRect().Size(), Vector2(100, 100)) << "a nested canvas does not take the screen";
}

TEST_F(CanvasTest, ACanvasWithoutARectangleSaysSo) {
    // Created without a RectTransform, so the canvas has no area to cover.
    GameObject::Create("plain")->AddComponent<Canvas>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "needs a RectTransform"));
    Canvas::ForceUpdateCanvases(); // and is passed over
}

} // namespace
