// The arrows of the trick on show: one per swipe, turned its way, the next one enlarged, each mark
// a flash and a shrink, a correct one dropping out of view with a haptic pop.

#include "support/SkateparkRun.h"

#include "platform/haptics/Haptics.h"
#include "platform/ui/Image.h"
#include "skatepark/ui/Skateboard_UI.h"

#include <gtest/gtest.h>

using namespace Skatepark;
using namespace Fernix::Platform;
using SwipeDirection = SkateboardController::SwipeDirection;

namespace {

// Runs the arrow display inside a whole park, so marks can come from the test itself or from the
// controller at the end of a jump.
class ArrowDisplayTest : public ::testing::Test {
protected:
    // The member run is built before this body executes, so patterns played while the park started
    // are cleared as well.
    ArrowDisplayTest() { Haptics::Headless()->ClearPlayed(); }

    // Returns the controller's own display and not a separate one; CheckCorrect therefore marks
    // the same arrows that the test looks at. Activate has to come first, as it takes the swipes,
    // and one frame passes before anything is read.
    Skateboard_UI& Show(std::vector<SwipeDirection> swipes) {
        Skateboard_UI& arrows = *run.Controller().skateboardUi;
        arrows.Activate(std::move(swipes));
        arrows.Hide(false, nullptr, true);
        run.Frames(1);
        return arrows;
    }
    // A wrong index throws from at() instead of reading past the end; a negative one becomes a
    // huge unsigned number and throws too.
    static RectTransform& Panel(const Skateboard_UI& arrows, int index) {
        return *arrows.swipeDisplays.at(static_cast<std::size_t>(index)).panel;
    }
    // A mark colours the image on the panel itself, while the turn towards the swipe sits on the
    // panel's first child.
    static Image& PanelImage(const Skateboard_UI& arrows, int index) {
        return *Panel(arrows, index).GetGameObject()->GetComponent<Image>();
    }
    static std::vector<HapticPattern> Haptic() { return Haptics::Headless()->Played(); }

    Skatepark::Testing::SkateparkRun run;
};

} // namespace

TEST_F(ArrowDisplayTest, EveryArrowPointsItsWayAndOnlyTheFirstIsFullSize) {
    const Skateboard_UI& arrows =
        Show({SwipeDirection::up, SwipeDirection::down, SwipeDirection::left, SwipeDirection::right});
    ASSERT_EQ(arrows.swipeDisplays.size(), 4u);
    // Angles run counter-clockwise from up, so left is 90. Right reads as 270 and not -90.
    const float expected[] = {0.0f, 180.0f, 90.0f, 270.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(Panel(arrows, i).GetChild(0)->LocalEulerAngles().z, expected[i], 1e-3f) << "arrow " << i;
        EXPECT_EQ(Panel(arrows, i).LocalScale(), i == 0 ? Vector3::one : Vector3(0.7f, 0.7f, 1.0f))
            << "arrow " << i;
        EXPECT_TRUE(Panel(arrows, i).GetGameObject()->ActiveSelf());
    }
    EXPECT_TRUE(arrows.instance->ActiveInHierarchy());
}

TEST_F(ArrowDisplayTest, ACorrectMarkFlashesDropsOutOfViewAndGrowsTheNextArrow) {
    Skateboard_UI& arrows = Show({SwipeDirection::up, SwipeDirection::left, SwipeDirection::down});
    const Vector2 rest = Panel(arrows, 0).AnchoredPosition();
    // An index of -1 marks the arrow at swipeIndex and moves on by one. The haptic is already
    // recorded when the call returns; colour, size and position need time to pass.
    arrows.HandleSwipe(SwipeDirection::up, true, -1);
    EXPECT_EQ(arrows.swipeIndex, 1);
    EXPECT_EQ(Haptic(), std::vector{HapticPattern::Pop});
    // Long enough for the flash to reach okColor and for the second arrow to grow from 0.7 to 1,
    // while the third must still wait. After another 0.5 s the first has dropped 800 and turned
    // clear.
    run.Seconds(0.3);
    EXPECT_EQ(PanelImage(arrows, 0).GetColor(), arrows.okColor) << "flashed";
    EXPECT_NEAR(Panel(arrows, 1).LocalScale().x, 1.0f, 1e-3f) << "the next one grew";
    EXPECT_NEAR(Panel(arrows, 2).LocalScale().x, 0.7f, 1e-3f);
    run.Seconds(0.5);
    EXPECT_NEAR(Panel(arrows, 0).AnchoredPosition().y, rest.y - 800.0f, 1.0f) << "dropped";
    EXPECT_EQ(PanelImage(arrows, 0).GetColor(), Color::clear);
}

TEST_F(ArrowDisplayTest, AWrongMarkStaysInPlaceShrunkInTheWrongColourWithoutAHaptic) {
    Skateboard_UI& arrows = Show({SwipeDirection::up});
    const Vector2 rest = Panel(arrows, 0).AnchoredPosition();
    // The flag decides the outcome, the display does not compare directions itself. The position
    // is compared exactly, since a wrong mark must not start the drop at all.
    arrows.HandleSwipe(SwipeDirection::down, false, -1);
    run.Seconds(0.8);
    EXPECT_EQ(PanelImage(arrows, 0).GetColor(), arrows.wrongColor);
    EXPECT_NEAR(Panel(arrows, 0).LocalScale().x, 0.7f, 0.01f);
    EXPECT_EQ(Panel(arrows, 0).AnchoredPosition(), rest);
    EXPECT_TRUE(Haptic().empty());
}

TEST_F(ArrowDisplayTest, AMarkByIndexAlsoMovesOnAndMarksBeyondTheArrowsDoNothing) {
    Skateboard_UI& arrows = Show({SwipeDirection::up, SwipeDirection::left});
    // Marks the second arrow while swipeIndex is still 0. The index then goes to 1 and not to 2:
    // it counts on from where it was.
    arrows.HandleSwipe(SwipeDirection::up, false, 1);
    EXPECT_EQ(arrows.swipeIndex, 1);
    // With two arrows the last index is 1, so 5 is ignored and the count stays.
    arrows.HandleSwipe(SwipeDirection::up, false, 5);
    EXPECT_EQ(arrows.swipeIndex, 1);
    run.Seconds(0.8);
    EXPECT_EQ(PanelImage(arrows, 1).GetColor(), arrows.wrongColor);
    EXPECT_NE(PanelImage(arrows, 0).GetColor(), arrows.wrongColor);
}

TEST_F(ArrowDisplayTest, AOneArrowTrickGrowsNothingWhenMarked) {
    Skateboard_UI& arrows = Show({SwipeDirection::right});
    EXPECT_EQ(Panel(arrows, 0).LocalScale(), Vector3::one);
    arrows.HandleSwipe(SwipeDirection::right, true, -1);
    // swipeIndex may equal the number of arrows, which means that none is left; growing a next
    // arrow has to cope with that.
    EXPECT_EQ(arrows.swipeIndex, 1);
    run.Seconds(0.8);
    EXPECT_NEAR(Panel(arrows, 0).LocalScale().x, 0.7f, 0.01f) << "only the mark's shrink";
}

TEST_F(ArrowDisplayTest, TheEndOfAJumpFadesTheArrowsOutAndDestroysThem) {
    Skateboard_UI& arrows = Show({SwipeDirection::up, SwipeDirection::left});
    run.Controller().generatedSequence = {"Test", {SwipeDirection::up, SwipeDirection::left}};
    // The first swipe matches and the second does not. No arrow was marked beforehand, so
    // swipeIndex starts at 0 and a single wrong mark brings it to 1.
    run.Controller().currentSequence = {SwipeDirection::up, SwipeDirection::right};
    run.Game().CallStartGame();
    run.Controller().CheckCorrect();
    EXPECT_EQ(arrows.swipeIndex, 1) << "the wrong second swipe is marked again";
    ASSERT_TRUE(arrows.instance);
    run.Seconds(0.5);
    // The display object outlives its instance; the reference turns false once the faded arrows
    // are destroyed.
    EXPECT_FALSE(arrows.instance) << "gone once faded";
}
