/*
 * Drags a tall column inside a smaller view and checks how far it moves, how it glides on and what
 * happens at its ends. Input goes through the event system one frame per step, as from a finger,
 * and the results are read from the content's anchored y.
 */
#include "UiFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::UiFixture;

namespace {

// A 200x200 view in the middle of the screen onto a 200x1000 column, top edges together.
class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest() {
        RectTransform& view = Make("view", nullptr, {200, 200});
        Add<Image>(view);
        scroll = Add<ScrollRect>(view);
        content = &Make("content", &view, {200, 1000}, {}, {0.5f, 1}, {0.5f, 1});
        // With pivot and anchors on the top edge, y is the distance scrolled: 0 shows the top and
        // 1000 - 200 = 800 the bottom.
        content->SetPivot({0.5f, 1});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        Frames(1);
    }

    void Drag(float dy, int steps) {
        Vector2 at{360, 640};
        events->ProcessPointers({{0, at, true, false}});
        for (int i = 0; i < steps; ++i) {
            at.y += dy / static_cast<float>(steps);
            events->ProcessPointers({{0, at, false, false}});
            Frames(1);
        }
        events->ProcessPointers({{0, at, false, true}});
    }

    float Y() const { return content->AnchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndItGlidesOnAfterwards) {
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.0f) << "the top of the content shows";
    // Each step is 50 pixels, and five of the six count, hence 250.
    Drag(300, 6); // upwards: the list scrolls down; the first step only starts the drag
    const float released = Y();
    EXPECT_NEAR(released, 250, 0.5f);
    Frames(10);
    EXPECT_GT(Y(), released + 20) << "inertia";
    const float speed = scroll->Velocity().y;
    Frames(80);
    EXPECT_LT(scroll->Velocity().y, speed / 5) << "and it slows down";
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0) << "horizontal scrolling is off";
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEndsElasticSpringsBack) {
    // Clamped content does not move past the top at all, while elastic content gives way by part
    // of the 250 pixels dragged and returns within the second that follows.
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag(-300, 6); // pulled down past the top
    EXPECT_FLOAT_EQ(Y(), 0);
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(Y(), 800, 0.01f) << "the bottom of the content at the bottom of the view";

    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    // Back to the top first, since the clamped part left the content at its bottom.
    scroll->SetNormalizedPosition({0, 1});
    Drag(-300, 6);
    EXPECT_LT(Y(), -20) << "pulled past the top";
    EXPECT_GT(Y(), -250) << "but less than the pointer moved";
    Frames(80);
    EXPECT_NEAR(Y(), 0, 0.5f) << "and back";
}

} // namespace
