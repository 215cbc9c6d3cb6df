// Dialogs on the game's own templates: what the convenience constructors build, options added
// before and after showing, the widgets dialogs keep hidden, closing, option backgrounds and
// margins, the title and the no-thanks button.

#include "support/UiTest.h"

#include "economy/CurrencyManager.h"
#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/StyledText.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalTextContent.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/transitions/UITransition.h"
#include "ui/widgets/UIIndexer.h"

#include <stdexcept>

using namespace Fernix;
using Fernix::Testing::UiTest;
using UI::UIModalWidget;

namespace {

// Opens dialogs on a running application and checks them through their instances and the widgets
// around them. Showing and hiding take time, so the tests let a stretch of it pass before judging
// what is visible; a check made without that wait is about what happens at once.
class ModalTest : public UiTest {
protected:
    ModalTest() { StartApplication(); }

    // Activate builds the instance, then Hide with false as its first argument brings the dialog
    // in. It returns while the dialog is still entering, and hands back a reference so that calls
    // can be chained.
    static UIModalWidget& Opened(UIModalWidget* dialog) {
        dialog->Activate();
        dialog->Hide(false, nullptr, false);
        return *dialog;
    }
    // Asks for all three signs: the flag alone can be clear on a widget that has no instance, and
    // an instance can sit under an inactive parent. The instance is tested before it is used.
    static bool Shown(const UI::UIWidget& widget) {
        return !widget.IsHidden && widget.instance && widget.instance->ActiveInHierarchy();
    }
    // Finds a part by its key in the index on the dialog's root, so it works only after the dialog
    // has been opened.
    template <class T> static T* Part(const UIModalWidget& dialog, const char* key) {
        return dialog.instance->GetComponent<UI::UIIndexer>()->Find<T>(key);
    }
};

TEST_F(ModalTest, ConvenienceDialogsHaveATextContentOnlyWithTextAndAnImageFrameOnlyWithAnImage) {
    // One callback gives one option and two callbacks give two, while an empty text gives no
    // content at all.
    UIModalWidget& empty = Opened(UIModalWidget::New(
        "Empty", "", [] {}, nullptr));
    EXPECT_EQ(empty.modalContent.Get(), nullptr);
    EXPECT_EQ(empty.GetModalOptions().size(), 1u);

    UIModalWidget& texted = Opened(UIModalWidget::New(
        "Texted", "Body", [] {}, [] {}));
    auto* content = dynamic_cast<UIModalTextContent*>(texted.modalContent.Get());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->instance->GetComponentInChildren<Platform::StyledText>(true)->Text(), "Body");
    // The picture sits inside a frame, its parent object, and it is the frame that is switched
    // off. That is why the parent is checked and not the image.
    const auto* image = content->instance->GetComponent<UI::UIIndexer>()->Find<Platform::Image>("image");
    EXPECT_FALSE(image->GetTransform().Parent()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(texted.GetModalOptions().size(), 2u);

    auto* sprite = Platform::Resources::Load<Platform::Sprite>("ui/sprites/CoinIcon");
    UIModalWidget& pictured = Opened(UIModalWidget::New(
        "Pictured", "Body", [] {}, nullptr, sprite));
    const auto* picture =
        pictured.modalContent->instance->GetComponent<UI::UIIndexer>()->Find<Platform::Image>("image");
    // The same frame is on as soon as a sprite is passed, and the picture keeps its proportions
    // whatever the shape of the frame.
    EXPECT_TRUE(picture->GetTransform().Parent()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(picture->GetSprite(), sprite);
    EXPECT_TRUE(picture->PreserveAspect());
}

TEST_F(ModalTest, OptionsAppearWithTheDialogOrAtOnceWhenAddedToAnOpenOne) {
    UIModalWidget* dialog = UIModalWidget::New();
    ModalOption* early = ModalOption::New("early", nullptr);
    dialog->AddOption(early, true);
    // Before the dialog is opened an option is only remembered; its instance is made together with
    // the dialog's.
    EXPECT_EQ(early->instance.Get(), nullptr);
    Opened(dialog);
    EXPECT_EQ(early->GetTransform()->Parent(), Part<Platform::RectTransform>(*dialog, "buttonList"));
    RunSeconds(0.5);
    EXPECT_TRUE(Shown(*early));

    ModalOption* late = ModalOption::New("late", nullptr);
    dialog->AddOption(late, true);
    // Both ways of adding must end in the same button list.
    EXPECT_EQ(late->GetTransform()->Parent(), early->GetTransform()->Parent());
    // No frame has run since the option was added, so the tween must have been started by
    // AddOption itself.
    EXPECT_TRUE(late->GetTransition()->IsTweening()) << "an option added to an open dialog shows at once";
    RunSeconds(0.5);
    EXPECT_TRUE(Shown(*late));
    EXPECT_EQ(late->instance->GetComponentInChildren<Platform::StyledText>(true)->Text(), "late");
}

TEST_F(ModalTest, AWidgetTwoDialogsHideStaysHiddenUntilBothAreClosed) {
    UI::UIWidget* hud = ActiveWidget("HUD");
    ASSERT_NE(hud, nullptr);
    // Neither dialog is told what to hide, so the HUD is among the widgets a plain dialog hides.
    UIModalWidget& first = Opened(UIModalWidget::New());
    UIModalWidget& second = Opened(UIModalWidget::New());
    RunSeconds(0.5);
    EXPECT_TRUE(hud->IsHidden);
    // The second dialog still needs the HUD hidden, so closing the first must not bring it back.
    first.Close();
    RunSeconds(0.5);
    EXPECT_TRUE(hud->IsHidden);
    second.Close();
    RunSeconds(1.0); // the dialog's hide, then the HUD's show
    EXPECT_TRUE(Shown(*hud));
}

TEST_F(ModalTest, CloseAllModalsClosesEveryOpenDialog) {
    int closed = 0;
    for (int i = 0; i < 3; ++i)
        Opened(UIModalWidget::New()).ModalClosed.Add([&] { ++closed; });
    RunSeconds(0.5);
    UIModalWidget::CloseAllModals();
    // The events come within the call itself, while the dialogs stay in the active list until they
    // have faded out. Code reacting to the event therefore still finds its dialog listed.
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(UIModalWidget::GetActiveModals().size(), 3u) << "each dialog goes once its hide is done";
    RunSeconds(0.5);
    EXPECT_TRUE(UIModalWidget::GetActiveModals().empty());
}

TEST_F(ModalTest, AClearOptionHasNoBackgroundAndALoneLabelGetsSideMargins) {
    UIModalWidget& dialog = Opened(UIModalWidget::New());
    // An alpha of 0 is what makes the option a clear one.
    ModalOption* clear = ModalOption::New("clear", nullptr, Platform::Color(0, 0, 0, 0));
    ModalOption* iconed = ModalOption::New("iconed", nullptr);
    dialog.AddOption(clear, false).AddOption(iconed, false);
    // Switched on after the option was added, so the margins must follow the icon's state then and
    // not the one at the time of adding.
    iconed->iconImage->GetGameObject()->SetActive(true);
    RunSeconds(0.2);
    // The image component is gone altogether, not merely drawn transparent.
    EXPECT_EQ(clear->instance->GetComponent<Platform::Image>(), nullptr);
    EXPECT_NE(iconed->instance->GetComponent<Platform::Image>(), nullptr);
    const auto* lone = clear->instance->GetComponent<Platform::HorizontalLayoutGroup>();
    // With no icon beside it the label gets 10 on both sides and a width set by the layout; the
    // option with an icon has 20 on its left.
    EXPECT_EQ(lone->Padding().left, 10);
    EXPECT_EQ(lone->Padding().right, 10);
    EXPECT_TRUE(lone->ChildControlWidth());
    EXPECT_EQ(iconed->instance->GetComponent<Platform::HorizontalLayoutGroup>()->Padding().left, 20);
}

TEST_F(ModalTest, APricedOptionIsPressableOnlyWhenAffordableAndPaysOnceBeforeItsDialogCloses) {
    using Currency::CurrencyManager;
    using Currency::CurrencyType;
    const Currency::Criteria price{Currency::CriteriaType::NormalCurrency, 300};
    const struct {
        int balance;
        bool pressable;
        int balanceAfterTwoPresses;
        int successes;
    } cases[] = {
        {200, false, 200, 0}, // too poor: the button is off and a press pays nothing
        {300, true, 0, 1},    // exactly the price
        {1000, true, 700, 1}, // rich: the second press, while the dialog fades, pays nothing more
    };
    for (const auto& c : cases) {
        // Adds the difference to reach the wanted balance, whatever the case before left behind:
        // the second case finds 200 and adds 100, the third finds 0 and adds 1000.
        CurrencyManager::AddCurrency(CurrencyType::Normal, c.balance - CurrencyManager::GetAmountOf(CurrencyType::Normal));
        int succeeded = 0;
        ModalOption* buy = ModalOption::New("buy", [&] { ++succeeded; }, Platform::Color::white, price);
        UIModalWidget& dialog = Opened(UIModalWidget::New());
        dialog.AddOption(buy, true);
        RunSeconds(0.5);
        EXPECT_EQ(buy->GetButton()->IsInteractable(), c.pressable) << c.balance;
        // Two presses with no frame in between, the tightest double tap possible. With 1000 the
        // first leaves 700, and the second must neither pay nor call back again.
        buy->GetButton()->Press();
        buy->GetButton()->Press();
        EXPECT_EQ(CurrencyManager::GetAmountOf(CurrencyType::Normal), c.balanceAfterTwoPresses) << c.balance;
        EXPECT_EQ(succeeded, c.successes) << c.balance;
        RunSeconds(0.5);
        // The refused press leaves its dialog open, the accepted one closes it, hence the negated
        // flag.
        EXPECT_EQ(Shown(dialog), !c.pressable) << "a used option closes its dialog; " << c.balance;
        // Clears the dialog left open by the case that was too poor, so that the next case starts
        // with none.
        UIModalWidget::CloseAllModals();
        RunSeconds(0.5);
    }
}

TEST_F(ModalTest, AnOptionWhosePriceCannotBeMetAtThePressLeavesTheDialogOpen) {
    using Currency::CurrencyManager;
    using Currency::CurrencyType;
    CurrencyManager::AddCurrency(CurrencyType::Normal, 500);
    int succeeded = 0;
    ModalOption* buy =
        ModalOption::New("buy", [&] { ++succeeded; }, Platform::Color::white, {Currency::CriteriaType::NormalCurrency, 400});
    UIModalWidget& dialog = Opened(UIModalWidget::New());
    dialog.AddOption(buy, true);
    RunSeconds(0.5);
    // The button has to be on at this point, otherwise the press below would prove nothing about
    // the check made when paying.
    ASSERT_TRUE(buy->GetButton()->IsInteractable());
    CurrencyManager::AddCurrency(CurrencyType::Normal, -200); // spent elsewhere while the dialog was open
    // No frame has run since the balance fell to 300, so the button has had no chance to follow.
    // The price of 400 must be checked again at the press itself.
    buy->GetButton()->Press();
    RunSeconds(0.5);
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(CurrencyManager::GetAmountOf(CurrencyType::Normal), 300);
    EXPECT_TRUE(Shown(dialog));
    // After half a second the button has noticed the new balance and switched itself off.
    EXPECT_FALSE(buy->GetButton()->IsInteractable()) << "the button follows what can be paid now";
}

TEST_F(ModalTest, ContentsEnterOnlyThroughTheirDialog) {
    // A content needs a dialog to live in, so activating one alone is an error in the calling code
    // and throws.
    EXPECT_THROW(UIModalTextContent::New("text")->Activate(), std::logic_error);
    try {
        Platform::Asset::Create<UI::UIModalContent>()->Activate();
        // Without this line the test would pass if nothing were thrown.
        ADD_FAILURE() << "a content activated directly must fail";
    } catch (const std::logic_error& error) {
        // The message is compared character for character, so any change to its wording has to be
        // made here too.
        EXPECT_STREQ(
            error.what(),
            "Cannot activate modal content use instanciate only, preferred from UIModalWidget.AddContent");
    }
}

TEST_F(ModalTest, ActivatingACopyWithAContentLeavesTheAssetAloneAndConfirmsWithItsCallback) {
    UIModalWidget* asset = UIModalWidget::New();
    int confirmed = 0;
    // Set on the asset and not on the copy, so the press at the end also shows that the callback
    // is carried over.
    asset->confirmCallback = [&] { ++confirmed; };
    asset->ActivateCopyWith(UIModalTextContent::New("Body"));
    RunSeconds(0.5);
    // No instance on the asset means that the one open dialog is the copy, and the asset can be
    // used again.
    EXPECT_EQ(asset->instance.Get(), nullptr);
    ASSERT_EQ(UIModalWidget::GetActiveModals().size(), 1u);
    UIModalWidget& copy = *UIModalWidget::GetActiveModals().front();
    EXPECT_NE(&copy, asset);
    EXPECT_TRUE(Shown(copy));
    ASSERT_NE(copy.modalContent.Get(), nullptr);
    EXPECT_EQ(copy.modalContent->instance->GetComponentInChildren<Platform::StyledText>(true)->Text(),
              "Body");
    // The only option comes from the confirm callback; none was added by hand.
    ASSERT_EQ(copy.GetModalOptions().size(), 1u);
    copy.GetModalOptions().front()->GetButton()->Press();
    EXPECT_EQ(confirmed, 1);
    RunSeconds(0.5);
    EXPECT_TRUE(UIModalWidget::GetActiveModals().empty());
}

TEST_F(ModalTest, TheTitleShowsOnlyWhenThereIsOne) {
    UIModalWidget& untitled = Opened(UIModalWidget::New());
    EXPECT_FALSE(Part<Platform::StyledText>(untitled, "title")->GetGameObject()->ActiveSelf());
    UIModalWidget* titled = UIModalWidget::New();
    titled->title = "Hello";
    // The title is set once before opening and once after, and the later one must reach the text
    // that is already on screen.
    Opened(titled).SetTitle("Changed");
    const auto* title = Part<Platform::StyledText>(*titled, "title");
    EXPECT_TRUE(title->GetGameObject()->ActiveSelf());
    EXPECT_EQ(title->Text(), "Changed");
}

TEST_F(ModalTest, TheNoThanksButtonIsOffUntilEnabledAndReportsItsPress) {
    UIModalWidget& dialog = Opened(UIModalWidget::New());
    EXPECT_FALSE(dialog.noThanksButton->GetGameObject()->ActiveSelf());
    int pressed = 0;
    dialog.NoThanksButtonClicked.Add([&] { ++pressed; });
    dialog.EnableNoThanksButton();
    // The tap goes to a place on the screen, so the button must have settled before its centre is
    // worked out.
    RunSeconds(0.5);
    EXPECT_TRUE(dialog.noThanksButton->GetGameObject()->ActiveInHierarchy());
    // A real tap instead of Press, so it counts only if the button can be reached at its place on
    // the screen.
    Tap(ScreenCentre(*dialog.noThanksButton));
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(
        dialog.noThanksButton->GetGameObject()->GetComponentInChildren<Platform::StyledText>(true)->Text(),
        "No thanks");
}

// A replacement asked for while another is under way waits for it: each content comes in turn and
// the last one asked for stays, with no other content left beside it.
TEST_F(ModalTest, ContentsReplacedInQuickSuccessionComeInTurnAndTheLastStays) {
    UIModalWidget& dialog = Opened(UIModalWidget::New(
        "Title", "First", [] {}, nullptr));
    // Lets the first content settle, so that only the two replacements overlap.
    RunSeconds(1.0);
    std::vector<std::string> added;
    UIModalTextContent* second = UIModalTextContent::New("Second");
    UIModalTextContent* third = UIModalTextContent::New("Third");
    dialog.AddContent(second, [&] { added.push_back("second"); });
    // Two frames are far too few for a replacement to finish, so the third content is asked for
    // while the second is still coming in.
    RunFrames(2);
    dialog.AddContent(third, [&] { added.push_back("third"); });
    RunSeconds(3.0);
    // The callbacks must run in the order of the requests; a replacement that was skipped would
    // leave its name out.
    EXPECT_EQ(added, (std::vector<std::string>{"second", "third"}));
    EXPECT_EQ(dialog.modalContent.Get(), third);
    EXPECT_TRUE(Shown(*third));
    EXPECT_EQ(second->instance.Get(), nullptr) << "the content in between is gone";
    const Platform::Transform* area = Part<Platform::RectTransform>(dialog, "contentParent");
    ASSERT_NE(area, nullptr);
    int contents = 0;
    // Counts only active children with Text in their name, so other objects in the area do not
    // matter. Each true condition adds 1.
    for (const Platform::Transform* child : area->Children())
        contents += child->GetGameObject()->ActiveSelf() &&
                    child->GetGameObject()->Name().find("Text") != std::string::npos;
    EXPECT_EQ(contents, 1);
}

TEST_F(ModalTest, HidingAllPanelsPutsEveryOtherWidgetBackAfterwards) {
    UI::UIWidget* hud = ActiveWidget("HUD");
    UI::UIWidget* column = ActiveWidget("ButtonColumn");
    ASSERT_NE(column, nullptr);
    UIModalWidget* dialog = UIModalWidget::New();
    dialog->hideAllUiPanels = true;
    // With the list emptied, only the flag can be what hides the HUD and the column.
    dialog->widgetsToHide.clear();
    Opened(dialog);
    RunSeconds(0.5);
    EXPECT_TRUE(hud->IsHidden);
    EXPECT_TRUE(column->IsHidden);
    dialog->Close();
    // Long enough for the dialog to leave and for the widgets to come back after it.
    RunSeconds(1.0);
    EXPECT_TRUE(Shown(*hud));
    EXPECT_TRUE(Shown(*column));
}

} // namespace
