// The dialog round trip on the game's own content: a dialog with a text content and two options
// opens over the HUD, its content is replaced with an animated height, an option is pressed where it
// is on screen, and the dialog closes with the HUD shown again.

#include "support/UiTest.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalTextContent.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/widgets/UIIndexer.h"

#include <algorithm>
#include <vector>

using namespace Fernix;
using Fernix::Testing::UiTest;
using UI::UIModalWidget;

namespace {

// Takes one dialog from opening to closing in the running application and checks the HUD, the
// options and the content area on the way. The helpers read the dialog's live instance, so
// ContentArea may be called only while that instance exists. The steps build on each other: the
// height before the replacement is the base for judging the growth, and the tap comes after the
// growth has ended.
Platform::RectTransform& ContentArea(const UIModalWidget& dialog) {
    return *dialog.instance->GetComponent<UI::UIIndexer>()->Find<Platform::RectTransform>("contentParent");
}

// Asks for both the widget's own flag and an object active in the scene; a widget without an
// instance counts as not shown.
bool Shown(const UI::UIWidget& widget) {
    return !widget.IsHidden && widget.instance && widget.instance->ActiveInHierarchy();
}

} // namespace

TEST_F(UiTest, DialogOpensOverTheHudReplacesItsContentAndClosesFromAPressedOption) {
    StartApplication();
    UI::UIWidget* hud = ActiveWidget("HUD");
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(Shown(*hud));

    int confirmed = 0, cancelled = 0;
    UIModalWidget* dialog = UIModalWidget::New(
        "Title", "A short text.", [&] { ++confirmed; }, [&] { ++cancelled; });
    ASSERT_NE(dialog, nullptr);
    dialog->Activate();
    // Passing false shows the dialog; the second that follows lets the opening finish before
    // anything is measured.
    dialog->Hide(false, nullptr, false);
    RunSeconds(1.0);

    ASSERT_TRUE(Shown(*dialog));
    EXPECT_TRUE(hud->IsHidden);
    ASSERT_EQ(dialog->GetModalOptions().size(), 2u);
    for (const auto& option : dialog->GetModalOptions())
        EXPECT_TRUE(Shown(*option));

    Platform::RectTransform& area = ContentArea(*dialog);
    const float before = area.SizeDelta().y;
    bool added = false;
    UIModalTextContent* longer = UIModalTextContent::New(
        "A much longer text that wraps over several lines, so the content area has to grow to hold it "
        "all, line after line after line.");
    // The callback marks the end of the replacement and ends the sampling loop below.
    dialog->AddContent(longer, [&] { added = true; });

    const Platform::Mask* mask = area.GetGameObject()->GetComponent<Platform::Mask>();
    std::vector<float> heights;
    bool unmaskedWhileGrowing = false;
    // Samples the height after each frame. The limit of 120 frames keeps a callback that never
    // comes from hanging the test.
    for (int frame = 0; frame < 120 && !added; ++frame) {
        RunFrames(1);
        heights.push_back(area.SizeDelta().y);
        // Looks at the mask only while the area is taller than before and still growing, since the
        // mask has to be off again at the end.
        if (!added && heights.back() > before) unmaskedWhileGrowing |= !mask->Enabled();
    }
    ASSERT_TRUE(added);
    const float after = area.SizeDelta().y;
    EXPECT_FLOAT_EQ(after, UIModalWidget::CalculateHeight(
                               *area.GetGameObject()->GetComponent<Platform::VerticalLayoutGroup>()));
    EXPECT_GT(after, before + 40.0f);
    EXPECT_FALSE(unmaskedWhileGrowing);
    EXPECT_FALSE(mask->Enabled());
    int between = 0;
    // Each comparison adds 0 or 1. The margin of one unit leaves out frames resting at the start
    // or end height, so only real steps between them count.
    for (float height : heights)
        between += height > before + 1.0f && height < after - 1.0f;
    EXPECT_GE(between, 20) << "the height jumped instead of growing over 0.7 s";
    EXPECT_TRUE(std::is_sorted(heights.begin(), heights.end()));
    EXPECT_EQ(dialog->modalContent.Get(), longer);

    RunSeconds(0.5);
    // The second option belongs to the second callback given to New, the one that counts
    // cancelled.
    ModalOption* cancel = dialog->GetModalOptions()[1].Get();
    // Taps the button's place on screen instead of calling the option, so the press must find its
    // way through the input handling.
    Tap(ScreenCentre(*cancel->GetRectTransform()));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(Core::GameManager::GetGameplayObject()->GetGameState(),
              Core::GameplayObject::GameState::Stopped)
        << "a tap on a dialog button must not start a game";

    RunSeconds(1.0);
    EXPECT_TRUE(UIModalWidget::GetActiveModals().empty());
    // The dialog can still be read after closing, but its scene instance is gone.
    EXPECT_EQ(dialog->instance.Get(), nullptr);
    EXPECT_TRUE(Shown(*hud));
    // Info lines are expected here; a line of any other level fails the test.
    for (const auto& line : log.Lines())
        if (line.level != Platform::LogLevel::Info) ADD_FAILURE() << line.text;
}
