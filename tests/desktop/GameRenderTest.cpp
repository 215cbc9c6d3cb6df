// The shipped game's pictures: the menu and a jump with its swipe arrows, each element found where
// the UI puts it and drawn in its colours over the park.

#include "support/GameWindowFixture.h"

#include "desktop/ads/AdLayout.h"
#include "desktop/ads/AdOverlayRenderer.h"
#include "skatepark/ui/Skateboard_UI.h"

#include <algorithm>
#include <tuple>
#include <vector>

using namespace Fernix::Desktop;
using namespace Fernix::Platform;
using SwipeDirection = Skatepark::SkateboardController::SwipeDirection;

namespace {

const Color32 kWhite(255, 255, 255, 255);
const Color32 kButtonBlue(Color(0.2f, 0.62f, 0.95f)); // the column's buttons
const Color32 kArrowInk(Color(0.16f, 0.17f, 0.24f));  // the arrows, in the dark font colour
const Color32 kOutline(Color(0.1f, 0.12f, 0.22f));    // round light texts over the park

class GameRenderTest : public GameWindowFixture {
protected:
    // A rectangle's middle part, `fraction` of its size.
    static Rect Middle(const Rect& rect, float fraction) {
        const Vector2 size = rect.Size() * fraction;
        return {rect.Center() - size / 2.0f, size};
    }
    // The sky: the park's top left corner, away from the HUD.
    static Color32 Sky(const Picture& picture) { return PixelAt(picture, {8, kShipped.height - 8.0f}); }
    static Rect Banner() { return AdLayout(kShipped).Banner(BannerPosition::BottomCenter); }
};

// The widest run of ink across a row (or down a column) of the area.
int WidestInk(const Picture& picture, const Rect& area, bool rows) {
    int widest = 0;
    const int lines = static_cast<int>(rows ? area.height : area.width);
    const int along = static_cast<int>(rows ? area.width : area.height);
    for (int line = 0; line < lines; ++line) {
        int ink = 0;
        for (int i = 0; i < along; ++i) {
            const float x = area.x + static_cast<float>(rows ? i : line);
            const float y = area.y + static_cast<float>(rows ? line : i);
            ink += static_cast<bool>(Near(PixelAt(picture, {x, y}), kArrowInk, 24));
        }
        widest = std::max(widest, ink);
    }
    return widest;
}

// An arrow's head is its widest part: the half of its area it points into is wider across.
::testing::AssertionResult PointsTowards(const Picture& picture, const Rect& arrow,
                                         SwipeDirection direction) {
    const float halfWidth = arrow.width / 2.0f, halfHeight = arrow.height / 2.0f;
    const Rect top(arrow.x, arrow.y + halfHeight, arrow.width, halfHeight),
        bottom(arrow.x, arrow.y, arrow.width, halfHeight);
    const Rect left(arrow.x, arrow.y, halfWidth, arrow.height),
        right(arrow.x + halfWidth, arrow.y, halfWidth, arrow.height);
    const auto [head, tail, rows] = [&]() -> std::tuple<Rect, Rect, bool> {
        switch (direction) {
        case SwipeDirection::up:
            return {top, bottom, true};
        case SwipeDirection::down:
            return {bottom, top, true};
        case SwipeDirection::left:
            return {left, right, false};
        case SwipeDirection::right:
            break;
        }
        return {right, left, false};
    }();
    const int headWidth = WidestInk(picture, head, rows), tailWidth = WidestInk(picture, tail, rows);
    if (headWidth > tailWidth * 3 / 2) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the head's half is " << headWidth << " wide, the other " << tailWidth;
}

TEST_F(GameRenderTest, TheMenuShowsItsTitleAndHintOverTheParkAndTheButtonColumnBottomRight) {
    WaitForMenu();
    Seconds(0.5); // the score's fade
    const Picture picture = Capture();
    const Color32 sky = Sky(picture);
    EXPECT_GT(sky.b, sky.r + 40) << "a blue sky";
    // The ramp fills the middle of the picture, in front of the sky.
    const Rect ramp(0, kShipped.height * 0.35f, kShipped.width, kShipped.height * 0.2f);
    EXPECT_LT(PixelsNear(picture, ramp, sky), ramp.width * ramp.height / 20);

    // White letters in a dark outline, legible over sky and buildings alike.
    const Rect title = OnlyRectOf("Title");
    EXPECT_GT(title.YMin(), kShipped.height * 0.7f) << "the title sits high in the sky";
    EXPECT_GT(PixelsNear(picture, title, kWhite, 24), 5000) << "the game's name";
    EXPECT_GT(PixelsNear(picture, title, kOutline, 40), 2000) << "its outline";
    const Rect hint = OnlyRectOf("Hint");
    EXPECT_LT(hint.YMax(), kShipped.height * 0.4f) << "the hint sits below the ramp";
    EXPECT_GT(PixelsNear(picture, hint, kOutline, 40), 500) << "\"Tap to play\"";
    // The score waits for the game: none of its outlined digits show.
    EXPECT_EQ(PixelsNear(picture, OnlyRectOf("ScoreDisplay"), kOutline, 40), 0);

    const std::vector<Rect> buttons = ScreenRectsOf("ColumnButton");
    ASSERT_FALSE(buttons.empty());
    const auto lowest = std::min_element(buttons.begin(), buttons.end(),
                                         [](const Rect& a, const Rect& b) { return a.YMin() < b.YMin(); });
    EXPECT_LT(lowest->YMin(), kShipped.height * 0.2f) << "the column starts near the bottom";
    for (const Rect& button : buttons) {
        EXPECT_GT(button.XMin(), kShipped.width * 0.7f) << "the column stands on the right";
        EXPECT_LT(button.YMax(), title.YMin()) << "below the title";
        const Vector2 edge{button.x + button.width * 0.08f, button.Center().y};
        EXPECT_TRUE(Near(PixelAt(picture, edge), kButtonBlue));
        const Rect icon = Middle(button, 0.5f);
        EXPECT_GT(PixelsNear(picture, icon, kWhite, 24), icon.width * icon.height / 4) << "its icon";
        EXPECT_FALSE(Near(PixelAt(picture, {button.x - 12, button.Center().y}), kButtonBlue));
    }

    // The banner shows only while a game is played.
    EXPECT_EQ(PixelsNear(picture, Middle(Banner(), 0.8f), Color32(AdColours::kBackdrop)), 0);
}

TEST_F(GameRenderTest, AJumpShowsTheTricksArrowsEachPointingItsWayOverTheParkAndTheBanner) {
    TapToPlay();
    WaitForJump();
    Seconds(Skatepark::Skateboard_UI::kGrowTime); // the arrows settle
    const Picture picture = Capture();
    ASSERT_TRUE(Controller().canDoTrick) << "still in the air";

    const std::vector<SwipeDirection>& swipes = Controller().generatedSequence.swipes;
    const std::vector<Skatepark::SwipeDisplay>& shown = Controller().skateboardUi->swipeDisplays;
    ASSERT_EQ(shown.size(), swipes.size());
    ASSERT_FALSE(swipes.empty());
    for (std::size_t i = 0; i < swipes.size(); ++i) {
        const Rect panel = RectTransformUtility::ScreenRect(*shown[i].panel);
        const Rect arrow =
            RectTransformUtility::ScreenRect(static_cast<RectTransform&>(*shown[i].panel->GetChild(0)));
        EXPECT_TRUE(Near(PixelAt(picture, {panel.x + panel.width * 0.12f, panel.y + panel.height * 0.5f}),
                         kWhite, 16))
            << "panel " << i;
        EXPECT_GT(PixelsNear(picture, arrow, kArrowInk, 24), arrow.width * arrow.height / 6) << "arrow " << i;
        EXPECT_TRUE(PointsTowards(picture, arrow, swipes[i])) << "arrow " << i;
    }
    const Rect first = RectTransformUtility::ScreenRect(*shown.front().panel);
    EXPECT_GT(first.YMin(), kShipped.height * 0.6f) << "the arrows sit in the sky";
    EXPECT_GT(PixelsNear(picture, OnlyRectOf("ScoreDisplay"), kWhite, 24), 3000);

    // The game's ads manager put its banner up through the desktop's network.
    EXPECT_TRUE(
        Near(PixelAt(picture, {Banner().XMax() - 12, Banner().Center().y}), Color32(AdColours::kBackdrop)));
}

TEST_F(GameRenderTest, AtGameOverTheBannerGoes) {
    PlayUntilGameOver();
    const Picture picture = Capture();
    EXPECT_EQ(PixelsNear(picture, Middle(Banner(), 0.8f), Color32(AdColours::kBackdrop)), 0);
}

} // namespace
