/*
 * Drives a paged scroll view by calls and by simulated finger drags, and checks the page it
 * settles on, the content's offset and the change events. The fixture's listener records raised
 * page numbers in order, so that missing and doubled events both show. Pages lie 300 apart, the
 * width of the view, which puts page n at an offset of -300 * n.
 */
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/ScrollRect.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::UiFixture;

namespace {

// Four 200x200 pages in a 300x300 view in the middle of the screen, starting on page 2.
class PageScrollViewTest : public UiFixture {
protected:
    PageScrollViewTest() {
        RectTransform& view = Make("view", nullptr, {300, 300});
        Add<Image>(view);
        Add<Mask>(view);
        scroll = Add<ScrollRect>(view);
        content = &Make("content", &view, {0, 0}, {}, {0, 0}, {0, 1});
        scroll->SetContent(content);
        scroll->SetVertical(false);
        for (int i = 0; i < 4; ++i)
            Add<Image>(Make("page", content, {200, 200}));
        pages = Add<PageScrollView>(view);
        // The starting page is set and the listener added before the first frame, so an event
        // raised by the initial placement would be recorded.
        pages->SetStartingPage(2);
        pages->onPageChanged += [this](int page) { changes.push_back(page); };
        Frames(1);
    }

    float ContentX() const { return content->AnchoredPosition().x; }
    // Gives the snapping animation 1.5 s to come to rest.
    void Settle() { Frames(120); }

    // A finger dragged by `distance` pixels over `steps` frames, then lifted.
    void Swipe(float distance, int steps) {
        Vector2 at{360, 640};
        events->ProcessPointers({{0, at, true, false}});
        Frames(1);
        // The step count sets the speed: 90 pixels in 60 steps is 1.5 a frame, 60 in 2 steps is
        // 30. No frame follows the release, so callers must settle before they check the resting
        // place.
        for (int i = 0; i < steps; ++i) {
            at.x += distance / static_cast<float>(steps);
            events->ProcessPointers({{0, at, false, false}});
            Frames(1);
        }
        events->ProcessPointers({{0, at, false, true}});
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    PageScrollView* pages = nullptr;
    std::vector<int> changes;
};

TEST_F(PageScrollViewTest, StartsOnItsStartingPageWithoutAnEvent) {
    EXPECT_EQ(pages->PageCount(), 4);
    EXPECT_EQ(pages->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(ContentX(), -600);
    EXPECT_FLOAT_EQ(content->GetRect().width, 1200);
    EXPECT_TRUE(changes.empty());
}

TEST_F(PageScrollViewTest, ProgrammaticChangesRaiseOnceEach) {
    pages->GoToPage(3);
    EXPECT_EQ(changes, std::vector<int>{3}) << "raised at once";
    EXPECT_TRUE(pages->IsMoving());
    Settle();
    EXPECT_FALSE(pages->IsMoving());
    EXPECT_FLOAT_EQ(ContentX(), -900);
    // The view is already on page 3, so neither this call nor the clamped one raises an event, and
    // the record ends as 3, 0.
    pages->GoToPage(3);
    pages->GoToPage(42); // clamped to the last page, which it is on
    pages->GoToPage(0, false);
    EXPECT_FLOAT_EQ(ContentX(), 0) << "without animation it jumps";
    Settle();
    EXPECT_EQ(changes, (std::vector<int>{3, 0}));
}

TEST_F(PageScrollViewTest, DraggedChangesRaiseOncePerPage) {
    // The first step merely starts the drag, so 180 of the 200 pixels move the content, from -600
    // to -780, past the halfway mark at -750.
    Swipe(-200, 10); // slowly, two thirds of a page to the left
    Settle();
    EXPECT_EQ(pages->CurrentPage(), 3);
    EXPECT_FLOAT_EQ(ContentX(), -900);
    EXPECT_EQ(changes, std::vector<int>{3})
        << "crossing half a page changes it; the snap there does not again";

    Swipe(90, 60); // slowly, less than half a page back: it snaps home
    Settle();
    EXPECT_EQ(pages->CurrentPage(), 3);
    EXPECT_FLOAT_EQ(ContentX(), -900);

    Swipe(60, 2); // short but quick (the first step only starts the drag): the previous page
    Settle();
    EXPECT_EQ(pages->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(ContentX(), -600);
    EXPECT_EQ(changes, (std::vector<int>{3, 2}));
}

// Child 2 is the page in the middle at the start. The last tap brings the count to 1, which shows
// that the button does work and that the earlier zeros come from the drag and the page change.
TEST_F(PageScrollViewTest, ADragOverAButtonOnAPageDoesNotClickIt) {
    RectTransform& page = *static_cast<RectTransform*>(content->GetChild(2));
    auto* button = Add<Button>(page);
    int clicks = 0;
    button->onClick += [&] { ++clicks; };
    Swipe(-200, 10);
    EXPECT_EQ(clicks, 0);
    Settle();
    Tap({360, 640});
    EXPECT_EQ(clicks, 0) << "page 3 is in view now";
    pages->GoToPage(2, false);
    Tap({360, 640});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PageScrollViewTest, ReEnablingGoesBackToTheStartingPage) {
    pages->GoToPage(0, false);
    // Drops the event of the jump to page 0, so that what remains comes from enabling again, which
    // does raise one, unlike the first start.
    changes.clear();
    pages->SetStartingPage(1);
    pages->SetEnabled(false);
    pages->SetEnabled(true);
    EXPECT_EQ(pages->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(ContentX(), -300);
    EXPECT_EQ(changes, std::vector<int>{1});
}

} // namespace
