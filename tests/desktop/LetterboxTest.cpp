/*
 * Checks how a fixed-size game picture is fitted into a window and how window points map back to
 * game pixels. Three sizes are involved: the game's, the window's in its own units, and the
 * drawable's in pixels, which is larger on a high-DPI screen. Picture is in drawable pixels, while
 * ToGame takes window units with y down.
 */
#include "desktop/window/Letterbox.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Fernix::Desktop;
using Fernix::Platform::Vector2;

namespace {

constexpr PixelSize kGame{720, 1280};

struct FitCase {
    const char* name;
    PixelSize window;
    PixelSize drawable;
    Viewport picture;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, PictureKeepsProportionsCentredInTheDrawable) {
    const FitCase& c = GetParam();
    EXPECT_EQ(Letterbox(kGame, c.window, c.drawable).Picture(), c.picture);
}

// In "Wide" the height limits the picture: 720 * 1080 / 1280 = 607.5, rounded to 608, with bars of
// (1920 - 608) / 2 = 656. In "Tiny" the width must not round down to nothing.
INSTANTIATE_TEST_SUITE_P(Shapes, LetterboxFit,
                         ::testing::Values(FitCase{"Exact", {720, 1280}, {720, 1280}, {0, 0, 720, 1280}},
                                           FitCase{"Wide", {1920, 1080}, {1920, 1080}, {656, 0, 608, 1080}},
                                           FitCase{"Tall", {720, 1600}, {720, 1600}, {0, 160, 720, 1280}},
                                           FitCase{"HighDpi", {360, 640}, {720, 1280}, {0, 0, 720, 1280}},
                                           FitCase{"Tiny", {1, 1}, {1, 1}, {0, 0, 1, 1}}),
                         [](const auto& info) { return info.param.name; });

TEST(Letterbox, WindowPointsMapToGamePixelsWithYUp) {
    // A wide high-DPI window: two drawable pixels per window unit, bars left and right.
    const Letterbox box(kGame, {960, 540}, {1920, 1080});
    const Viewport& picture = box.Picture();
    // Halved to turn drawable pixels into window units: the picture spans 328 to 632, so x = 480
    // is its middle.
    const float left = picture.x / 2.0f;
    const float right = (picture.x + picture.width) / 2.0f;

    EXPECT_EQ(box.ToGame({left, 540}), Vector2(0, 0));
    EXPECT_EQ(box.ToGame({right, 0}), Vector2(720, 1280));
    EXPECT_EQ(box.ToGame({480, 270}), Vector2(360, 640));
}

TEST(Letterbox, PointsOnABarAreNotTheGamesButDragsStayOnTheEdge) {
    const Letterbox box(kGame, {1920, 1080}, {1920, 1080});
    // The picture covers x from 656 to 1264, so both points fall on bars. Clamping moves each
    // coordinate separately to the nearest edge, even from y = -50, above the window.
    EXPECT_FALSE(box.ToGame({10, 500}).has_value());
    EXPECT_FALSE(box.ToGame({1900, 500}).has_value());
    EXPECT_EQ(box.ToGameClamped({10, 1080}), Vector2(0, 0));
    EXPECT_EQ(box.ToGameClamped({1900, -50}), Vector2(720, 1280));
}

TEST(Letterbox, RejectsEmptySizes) {
    EXPECT_THROW(Letterbox(kGame, {0, 100}, {100, 100}), std::invalid_argument);
    EXPECT_THROW(Letterbox(kGame, {100, 100}, {100, -1}), std::invalid_argument);
    EXPECT_THROW(Letterbox({0, 0}, {100, 100}, {100, 100}), std::invalid_argument);
}

} // namespace
