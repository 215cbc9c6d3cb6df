// The unlockables dialog on the game's content: its tabs and pages, the page-snap list with its
// dots, name and action button, buying through the price confirmation, leaving it, and the
// redeem-code dialog of the settings.

#include "support/UiTest.h"

#include "core/settings/ApplicationData.h"
#include "economy/CurrencyManager.h"
#include "platform/content/Resources.h"
#include "platform/host/Application.h"
#include "platform/input/InputFeed.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/StyledText.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "ui/hud/UIBottomRightButtonsWidget.h"
#include "ui/modal/ModalOption.h"
#include "ui/text/UIText.h"
#include "ui/widgets/UIButtonWidget.h"
#include "ui/widgets/UIIndexer.h"
#include "ui/widgets/UIManager.h"
#include "ui/widgets/ApplicationUIData.h"
#include "unlockables/ApplicationUnlockablesData.h"
#include "unlockables/Unlockable.h"
#include "unlockables/UnlockablesManager.h"
#include "unlockables/UnlockablesManagerUI.h"
#include "unlockables/ui/UIModalUnlockableRendererContent.h"
#include "unlockables/ui/UIModalUnlockableRendererPrefabContent.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/RawImage.h"
#include "unlockables/ui/PreviewRig.h"
#include "unlockables/ui/UIModalUnlockableRendererCurrencyContent.h"
#include "unlockables/ui/UnlockableDisplay.h"
#include "unlockables/ui/UnlockablesModalWidget.h"

using namespace Fernix;
using Fernix::Testing::UiTest;
using Unlockables::Unlockable;
using Unlockables::UI::UIModalUnlockableRendererContent;
using Unlockables::UI::UnlockablesModalWidget;

namespace {

// Runs against the started application and its real content, so the expected titles, prices and
// tab order come from the assets. The helpers look up the dialog and its page on every call, which
// keeps them valid after a tab change or a close.
class UnlockablesScreenTest : public UiTest {
protected:
    UnlockablesScreenTest() { StartApplication(); }

    static Unlockables::ApplicationUnlockablesData& Settings() { return *Unlockables::ApplicationUnlockablesData::Data(); }
    // Categories are taken by position: 0 is the boards and 1 the parks. Reordering them in the
    // content would change what these two return.
    static const Unlockables::UnlockableCategory& Boards() { return Settings().unlockableCategories[0]; }
    static const Unlockables::UnlockableCategory& Parks() { return Settings().unlockableCategories[1]; }
    // The path is relative to the unlockables folder, as in "boards/Maple", and must name an
    // existing asset because the result is dereferenced. It is the loaded asset itself, so changes
    // made through it are seen by the game.
    static Unlockable& Item(const std::string& path) {
        return *Platform::Resources::Load<Unlockable>("skatepark/unlockables/" + path);
    }
    static int Coins() { return Currency::CurrencyManager::GetAmountOf(Currency::CurrencyType::Normal); }

    // The open unlockables dialog, or none.
    static UnlockablesModalWidget* Dialog() {
        // Walks the open dialogs from the oldest and picks by type, so a confirmation or showcase
        // lying on top does not hide the unlockables dialog.
        for (const auto& dialog : UI::UIModalWidget::GetActiveModals())
            if (auto* found = dynamic_cast<UnlockablesModalWidget*>(dialog.Get())) return found;
        return nullptr;
    }
    static UIModalUnlockableRendererContent& Page() {
        // Needs an open dialog. Casting to a reference throws if the content is of another type,
        // which fails the test at this point. Fetch it again after a tab press, as the dialog's
        // content is then another page.
        return dynamic_cast<UIModalUnlockableRendererContent&>(*Dialog()->modalContent);
    }
    // The second of running time lets the dialog finish opening before the caller taps it, since
    // controls may be blocked during a transition. Must not be used where the dialog is expected
    // not to open.
    UnlockablesModalWidget& Open(const Unlockables::UnlockableCategory* category = nullptr) {
        Unlockables::UnlockablesManagerUI::OpenUnlockables(category);
        RunSeconds(1.0);
        return *Dialog();
    }
    // Goes through the input at the widget's centre instead of calling its handler, so a covered
    // or disabled widget reacts as it would for a player.
    void TapOn(const UI::UIWidget& widget) { Tap(ScreenCentre(*widget.GetRectTransform())); }
    // Read from the page's live instance on each call, so the text follows the list as it turns.
    std::string Title() { return Page().unlockableTitle.Reflect(*Page().instance)->Text(); }
    std::string ActionLabel() { return Page().activeButton->instance->GetComponentInChildren<UI::UIText>()->Text(); }
    Platform::PageScrollView& Scroller() { return *Page().horizontalScrollSnap.Reflect(*Page().instance); }
    // The newest dialog, when it is not the unlockables dialog: the price confirmation.
    static UI::UIModalWidget* TopDialog() {
        // The list is ordered by opening, newest last. The code returns whichever dialog is on
        // top, the unlockables dialog included, so callers compare the result with Dialog() to
        // tell them apart.
        const auto& open = UI::UIModalWidget::GetActiveModals();
        return open.empty() ? nullptr : open.back().Get();
    }
};

} // namespace

// Finds the right column button by pressing them one after another, so the test does not depend on
// the button's place in the column.
TEST_F(UnlockablesScreenTest, TheColumnButtonOpensTheDialogWithABackButtonAndOneTabPerCategory) {
    UI::UIBottomRightButtonsWidget* column = UI::UIBottomRightButtonsWidget::instance();
    ASSERT_NE(column, nullptr);
    bool opened = false;
    // Iterates over a copy of the children, so the walk stays valid whatever the taps do to the
    // column.
    for (Platform::Transform* button : std::vector<Platform::Transform*>(column->GetTransform()->Children())) {
        Tap(ScreenCentre(static_cast<Platform::RectTransform&>(*button)));
        RunSeconds(1.0);
        if (Dialog()) {
            opened = true;
            break;
        }
        // Whatever the wrong button opened has to be gone before the next tap, or it would lie
        // over the column and catch it.
        UI::UIModalWidget::CloseAllModals();
        RunSeconds(1.0);
    }
    ASSERT_TRUE(opened) << "no column button opens the unlockables dialog";
    UnlockablesModalWidget& dialog = *Dialog();
    // An assertion and not an expectation, since the lines below index into the list.
    ASSERT_EQ(dialog.buttonAndScreens.size(), 3u) << "boards, parks, scenery";
    EXPECT_EQ(dialog.buttonAndScreens[0].second, &Boards());
    // The tab's icon is the first child of its button. It is compared by pointer, so it must be
    // the very sprite of the category.
    EXPECT_EQ(dialog.buttonAndScreens[0].first->GetButton()->GetTransform().GetChild(0)->GetGameObject()
                  ->GetComponent<Platform::Image>()->GetSprite(),
              Boards().uiImage.Get());
    EXPECT_EQ(Page().category, &Boards()) << "the first tab opens";
    EXPECT_EQ(Title(), "Classic");
    EXPECT_EQ(ActionLabel(), "In use");
}

// Goes from boards to parks and back again: the return trip proves that the first tab can still be
// pressed after it has been left.
TEST_F(UnlockablesScreenTest, TabsSwapThePageAndStayPressableAndBackClosesTheDialog) {
    UnlockablesModalWidget& dialog = Open();
    UI::UIButtonWidget& parksTab = *dialog.buttonAndScreens[1].first;
    TapOn(parksTab);
    RunSeconds(1.0);
    EXPECT_EQ(Page().category, &Parks());
    EXPECT_EQ(Title(), "Plaza");
    for (const auto& tab : dialog.buttonAndScreens) {
        EXPECT_TRUE(tab.first->GetButton()->IsInteractable()) << "a tab is still pressable once it changed";
        EXPECT_EQ(tab.first->GetButton()->TargetGraphic()->Tint().a, 1.0f) << "and does not look disabled";
    }
    TapOn(*dialog.buttonAndScreens[0].first);
    RunSeconds(1.0);
    EXPECT_EQ(Page().category, &Boards());
    // Held through a Ref because the dialog is about to close. It is still dereferenced
    // afterwards: the dialog object outlives the closing, and its `instance` is what must be gone.
    const Platform::Ref<UnlockablesModalWidget> live(&dialog);
    // The back button is not listed among the tabs. It is reached as the first child of the tabs'
    // common parent.
    Tap(ScreenCentre(static_cast<Platform::RectTransform&>(
        *dialog.buttonAndScreens[0].first->GetTransform()->Parent()->GetChild(0))));
    RunSeconds(1.0);
    EXPECT_EQ(Dialog(), nullptr) << "back closes the dialog";
    EXPECT_EQ(live->instance.Get(), nullptr);
}

namespace {

class UnlockablesPurchaseTest : public UnlockablesScreenTest {
protected:
    // A finger drag across the page list, `pixels` to the right (negative: to the left).
    void DragList(float pixels) {
        // The drag starts in the middle of the list, which leaves room for the finger on either
        // side.
        const Platform::Vector2 from = ScreenCentre(static_cast<Platform::RectTransform&>(Scroller().GetTransform()));
        Platform::InputFeed::PointerDown(0, from);
        RunFrames(1);
        // Ten moves with a frame after each, so the list sees a steady drag and not one leap. For
        // -220 pixels each step is 22 to the left, and the last move lands where the finger is
        // lifted.
        for (int step = 1; step <= 10; ++step) {
            Platform::InputFeed::PointerMove(0, from + Platform::Vector2{pixels * static_cast<float>(step) / 10.0f, 0});
            RunFrames(1);
        }
        Platform::InputFeed::PointerUp(0, from + Platform::Vector2{pixels, 0});
        // Gives the list time to snap to a page after the release.
        RunSeconds(1.0);
    }
    // The option of the newest dialog with that label.
    static ModalOption* OptionOf(const UI::UIModalWidget& dialog, const std::string& label) {
        for (const auto& option : dialog.GetModalOptions())
            if (option && option->description == label) return option.Get();
        return nullptr;
    }
    void Press(ModalOption& option) { TapOn(option); }
};

} // namespace

// Follows one purchase from the drag to the use of the item. Each stage opens or closes a dialog,
// so the top dialog is looked up again after every wait instead of keeping an old pointer.
TEST_F(UnlockablesPurchaseTest, ADragTurnsThePageOnceAndTheConfirmedUnlockPaysOnceAndShowsTheShowcase) {
    Currency::CurrencyManager::AddCurrency(Currency::CurrencyType::Normal, 1000);
    Open(&Boards());
    std::vector<int> pages;
    // Added after the dialog has opened, so page events raised while it was being set up are not
    // counted.
    Scroller().onPageChanged.Add([&](int page) { pages.push_back(page); });
    // Dragging to the left brings in the next page, from 0 to 1. Snapping after the release must
    // not report that page a second time.
    DragList(-220.0f);
    EXPECT_EQ(pages, std::vector<int>{1}) << "one page-changed event per change";
    EXPECT_EQ(Title(), "Maple");
    ASSERT_EQ(ActionLabel(), "Unlock");

    Press(*Page().activeButton);
    RunSeconds(1.0);
    UI::UIModalWidget* confirmation = TopDialog();
    // If no confirmation had opened, the unlockables dialog would itself be on top, so this
    // comparison is what proves that a new one came.
    ASSERT_NE(confirmation, Dialog());
    EXPECT_EQ(confirmation->title, "Unlock Maple?");
    ModalOption* unlock = OptionOf(*confirmation, "Unlock");
    ASSERT_NE(unlock, nullptr);
    ASSERT_TRUE(unlock->GetButton()->IsInteractable());
    Press(*unlock);
    // No waiting time is run between the two presses, so the confirmation is still on screen for
    // the second.
    Press(*unlock); // a second press while the confirmation fades out
    // 1000 coins less the price of 250. Paying on both presses would leave 500.
    EXPECT_EQ(Coins(), 750) << "paid once";
    EXPECT_TRUE(Item("boards/Maple").Unlocked());
    // Covers both the confirmation leaving and the showcase that follows it.
    RunSeconds(1.5);

    UI::UIModalWidget* showcase = TopDialog();
    ASSERT_NE(showcase, nullptr);
    ASSERT_NE(showcase, Dialog()) << "the showcase opens over the unlockables dialog";
    ModalOption* use = OptionOf(*showcase, "Use");
    ASSERT_NE(use, nullptr);
    ASSERT_NE(OptionOf(*showcase, "Back"), nullptr);
    Press(*use);
    RunSeconds(1.5);
    EXPECT_TRUE(Item("boards/Maple").InUse());
    EXPECT_TRUE(UI::UIModalWidget::GetActiveModals().empty()) << "use closes every dialog";
}

// 100 coins against a price of 250. The option is shown but disabled, and a real tap on it must
// neither pay nor unlock nor close anything.
TEST_F(UnlockablesPurchaseTest, WithTooFewCoinsTheUnlockCannotBePressedAndNothingIsPaid) {
    Currency::CurrencyManager::AddCurrency(Currency::CurrencyType::Normal, 100);
    Open(&Boards());
    // Turns the page directly, because the drag has its own test and is not the subject here.
    Page().ChangePage(1);
    RunSeconds(1.0);
    Press(*Page().activeButton);
    RunSeconds(1.0);
    UI::UIModalWidget* confirmation = TopDialog();
    ModalOption* unlock = OptionOf(*confirmation, "Unlock");
    ASSERT_NE(unlock, nullptr);
    EXPECT_FALSE(unlock->GetButton()->IsInteractable());
    Press(*unlock);
    RunSeconds(1.0);
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(Item("boards/Maple").Unlocked());
    // The same dialog as before the tap, by pointer, so closing it and opening a fresh
    // confirmation would fail too.
    EXPECT_EQ(TopDialog(), confirmation) << "the confirmation stays until cancelled";
    Press(*OptionOf(*confirmation, "Cancel"));
    RunSeconds(1.0);
    EXPECT_EQ(TopDialog(), Dialog());
}

// Three presses of back for three states: the confirmation on top, then the unlockables dialog
// alone, then nothing open. The quit request may come with the third alone.
TEST_F(UnlockablesPurchaseTest, BackClosesTheTopDialogFirstAndQuitsOnlyWhenNoneIsOpen) {
    Open(&Boards());
    Page().ChangePage(2);
    RunSeconds(1.0);
    Press(*Page().activeButton);
    RunSeconds(1.0);
    // Kept as a Ref so it can be examined after the dialog has closed; its `instance` tells
    // whether the dialog is still on screen.
    const Platform::Ref<UI::UIModalWidget> confirmation(TopDialog());
    ASSERT_NE(confirmation.Get(), Dialog());
    Platform::Application::Back();
    RunSeconds(1.0);
    EXPECT_EQ(confirmation->instance.Get(), nullptr) << "the confirmation went first";
    ASSERT_NE(Dialog(), nullptr);
    Platform::Application::Back();
    RunSeconds(1.0);
    EXPECT_TRUE(UI::UIModalWidget::GetActiveModals().empty());
    // Checked while the dialog list is already empty: the press that closed the last dialog must
    // not also count as a request to quit.
    EXPECT_FALSE(Platform::PlayerLoop::QuitRequested());
    Platform::Application::Back();
    // No frame runs in between, so the request has to be recorded by Back itself.
    EXPECT_TRUE(Platform::PlayerLoop::QuitRequested());
}

namespace {

// The redeem-code dialog, reached from the settings dialog.
class RedeemCodeTest : public UnlockablesScreenTest {
protected:
    // Takes the player's way: the gear in the column, then the option in the settings. It returns
    // whatever dialog is on top at the end, so the caller checks the title to be sure of having
    // the right one.
    UI::UIModalWidget& OpenRedeemFromSettings() {
        const auto* gear = Platform::Resources::Load<Platform::Sprite>("ui/sprites/SettingsIcon");
        for (Platform::Transform* entry : UI::UIBottomRightButtonsWidget::instance()->GetTransform()->Children()) {
            auto* button = entry->GetGameObject()->GetComponentInChildren<Platform::Button>(true);
            // The gear is recognised by its icon, compared by pointer with the loaded sprite, so
            // its place in the column does not matter.
            if (button->GetTransform().GetChild(0)->GetGameObject()->GetComponent<Platform::Image>()->GetSprite() == gear)
                Tap(ScreenCentre(static_cast<Platform::RectTransform&>(*entry)));
        }
        RunSeconds(1.0);
        UI::UIModalWidget* settings = TopDialog();
        // An expectation, because a fatal assertion returns without a value and cannot be used in
        // a function that returns a reference.
        EXPECT_NE(settings, nullptr) << "the gear opens the settings";
        for (const auto& option : settings->GetModalOptions())
            if (option->description == "Redeem code") TapOn(*option);
        RunSeconds(1.0);
        return *TopDialog();
    }
    // Looks a part up by key in the indexer on the content's instance. The result is dereferenced,
    // so the key must exist and the part must be of type T.
    template <class T> static T& Part(const UI::UIModalWidget& dialog, const char* key) {
        return *dialog.modalContent->instance->GetComponent<UI::UIIndexer>()->Find<T>(key);
    }
    // Taps the field and types as the window feeds a keyboard: text, "\b" a backspace.
    void Type(const UI::UIModalWidget& dialog, const std::string& keys) {
        // The tap gives the field the focus, without which the typed keys would have nowhere to
        // go.
        Tap(ScreenCentre(static_cast<Platform::RectTransform&>(Part<Platform::InputField>(dialog, "input").GetTransform())));
        Platform::InputFeed::TypeText(keys);
        // Typed text is queued as input, so frames have to run before the field holds it.
        RunFrames(2);
    }
};

} // namespace

// Both attempts are made in the same open dialog, which shows that a refusal does not lock it.
TEST_F(RedeemCodeTest, AWrongCodeIsRefusedInRedAndTheRightOneSwitchesTheDebugModeOn) {
    UI::UIModalWidget& dialog = OpenRedeemFromSettings();
    EXPECT_EQ(dialog.title, "Redeem code");
    EXPECT_EQ(dialog.GetModalOptions().front()->instance->GetComponentInChildren<UI::UIText>()->Text(), "Cancel");
    auto& error = Part<Platform::StyledText>(dialog, "error_text");
    EXPECT_FALSE(error.GetGameObject()->ActiveSelf());

    // The two backspaces take off the last two letters, the slip and the letter before it, and
    // "ls" then completes the word.
    Type(dialog, "opentoolz\b\bls");
    EXPECT_EQ(Part<Platform::InputField>(dialog, "input").Text(), "opentools") << "typed, one slip mended";
    // The right code in capitals, so the refusal shows that case matters. The text is set
    // directly, since typing has just been covered.
    Part<Platform::InputField>(dialog, "input").SetText("OPENTOOLS");
    Tap(ScreenCentre(static_cast<Platform::RectTransform&>(Part<Platform::Button>(dialog, "button").GetTransform())));
    RunFrames(2);
    EXPECT_TRUE(error.GetGameObject()->ActiveSelf());
    EXPECT_EQ(error.Text(), "Invalid code");
    EXPECT_EQ(error.GetColor(), UI::UIManager::Defaults()->noColor);
    EXPECT_TRUE(Part<Platform::Button>(dialog, "button").IsInteractable()) << "ready for another try";
    EXPECT_FALSE(GameSettings::ApplicationData::DebuggingEnabled());

    Part<Platform::InputField>(dialog, "input").SetText("opentools");
    Tap(ScreenCentre(static_cast<Platform::RectTransform&>(Part<Platform::Button>(dialog, "button").GetTransform())));
    RunFrames(2);
    EXPECT_EQ(error.Text(), "Code redeemed!");
    EXPECT_EQ(error.GetColor(), UI::UIManager::Defaults()->greenColor);
    EXPECT_TRUE(GameSettings::ApplicationData::DebuggingEnabled());
    // Goes through everything logged during the test, so both the refused and the accepted attempt
    // are covered.
    for (const Platform::LogLine& line : log.Lines())
        EXPECT_EQ(line.text.find("opentools"), std::string::npos) << "the code itself is never logged: " << line.text;
}

// The window is the page and two neighbours on each side, cut off at the ends of the seven items.
// Page 4 gives 2 to 6; page 0 gives 0 to 2, as nothing lies before it; page 6 gives 4 to 6, as
// nothing lies after.
TEST_F(UnlockablesScreenTest, OnlyThePreviewCamerasOfThePageAndTheTwoOnEachSideDraw) {
    Open(&Boards());
    auto& page = dynamic_cast<Unlockables::UI::UIModalUnlockableRendererPrefabContent&>(Page());
    ASSERT_EQ(page.camerasForUnlockables.size(), 7u);
    // Lists the indices of the cameras whose objects are active. It holds the page by reference
    // and reads the state anew on each call.
    const auto drawing = [&page] {
        std::vector<int> on;
        for (std::size_t i = 0; i < page.camerasForUnlockables.size(); ++i)
            if (page.camerasForUnlockables[i]->GetGameObject()->ActiveSelf()) on.push_back(static_cast<int>(i));
        return on;
    };
    // The pages run in this order on one dialog, so cameras left on by an earlier case must be
    // switched off: 0 and 1 are on for page 0 and have to be off for page 4.
    const struct {
        int page;
        std::vector<int> cameras;
    } cases[] = {{0, {0, 1, 2}}, {4, {2, 3, 4, 5, 6}}, {6, {4, 5, 6}}};
    for (const auto& c : cases) {
        // Called directly and checked without running a frame, so the switch has to happen within
        // the call.
        page.EnableCameras(c.page);
        EXPECT_EQ(drawing(), c.cameras) << "page " << c.page;
    }
}

TEST_F(UnlockablesScreenTest, AClosedDialogLeavesNoPreviewRigAndNoListenerBehind) {
    Open(&Boards());
    ASSERT_NE(Platform::GameObject::Find("UnlockablesDisplay"), nullptr);
    // Counted while the page is open, so its own listener is included. The check after closing
    // asks for fewer and not for none, because others may be listening too.
    const std::size_t listening = Unlockables::UnlockablesManager::EnabledUnlockableEvent().Count();
    UI::UIModalWidget::CloseAllModals();
    RunSeconds(1.0);
    EXPECT_EQ(Platform::GameObject::Find("UnlockablesDisplay"), nullptr) << "the off-screen previews went";
    EXPECT_LT(Unlockables::UnlockablesManager::EnabledUnlockableEvent().Count(), listening)
        << "the page stopped listening";
    Open(&Parks());
    UI::UIModalWidget::CloseAllModals();
    RunSeconds(1.0);
    // Changes an item of the page that has just closed. A listener left behind would now run on a
    // destroyed page and log an error.
    Item("parks/Plaza").SetInUse();
    RunFrames(2);
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "")) << "nothing ran on the gone pages";
}

namespace {

using Unlockables::UI::UIModalUnlockableRendererCurrencyContent;

// The daily items live in a folder of their own, outside the one that Item() reads.
Unlockable& DailyItem(const std::string& name) {
    return *Platform::Resources::Load<Unlockable>("engagement/unlockables/" + name);
}

// Compares whole texts and not parts of them: "5" would not be found in a label reading "5 Gems".
bool ShowsText(const Platform::GameObject& root, const std::string& text) {
    for (const UI::UIText* shown : root.GetComponentsInChildren<UI::UIText>())
        if (shown->Text() == text) return true;
    return false;
}

} // namespace

// Runs once per currency. The second round also depends on the first having cleaned up, because
// the rain and its camera are found by name and a leftover would be taken for the new one.
TEST_F(UnlockablesScreenTest, ACurrencyShowcaseShowsTheAmountOverARainFilmedOffScreenThatGoesWithTheDialogAsDoesAllMadeForIt) {
    const struct {
        const char* item;
        const char* amount;
        bool normal;
    } cases[] = {{"DailyCoins", "100 Coins", true}, {"DailyGems", "5 Gems", false}};
    for (const auto& c : cases) {
        Unlockable& item = DailyItem(c.item);
        // The cast gives null for a different kind of page, which the assertion reports with the
        // item's name. The page found here is used again below for the rain's parent and the two
        // effects.
        auto* page = dynamic_cast<UIModalUnlockableRendererCurrencyContent*>(Unlockables::UI::PageTypeOf(item));
        ASSERT_NE(page, nullptr) << c.item << " is shown by the currency page";
        // The flag sits on the loaded asset, which other code shares. It is raised for this one
        // call and lowered before the assertion, so a failure cannot leave it set.
        item.showShowcaseOnUnlock = true;
        UI::UIModalWidget* showcase = Unlockables::UnlockablesManagerUI::CreateUnlockableModalShowcase(item);
        item.showShowcaseOnUnlock = false;
        ASSERT_NE(showcase, nullptr);
        RunSeconds(1.0);
        EXPECT_TRUE(ShowsText(*showcase->instance, c.amount)) << c.item;

        Platform::GameObject* rain = Platform::GameObject::Find(UIModalUnlockableRendererCurrencyContent::RainDisplayName);
        Platform::GameObject* camera = Platform::GameObject::Find("Currency Renderer camera");
        ASSERT_NE(rain, nullptr);
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(rain->GetTransform().Parent()->GetGameObject(), showcase->instance.Get()) << "behind the dialog's content";
        // Index 1 makes it the second child of the dialog, so siblings after it are drawn over the
        // rain.
        EXPECT_EQ(rain->GetTransform().GetSiblingIndex(), 1);
        const Platform::Camera& filming = *camera->GetComponent<Platform::Camera>();
        ASSERT_NE(filming.TargetTexture(), nullptr);
        // The link between the two halves: the camera films into the texture that the image in the
        // dialog displays.
        EXPECT_EQ(rain->GetComponent<Platform::RawImage>()->GetTexture(), filming.TargetTexture());
        // The mask has a single bit set, that of the rig layer. A layer 5, for example, would give
        // 1 << 5 = 32, and any other layer would add a further bit.
        EXPECT_EQ(filming.CullingMask(), 1 << Unlockables::UI::PreviewRig::Layer()) << "it films only the rig layer";

        const auto* falling = page->rendererParent->GetComponentInChildren<Platform::ParticleSystem>();
        ASSERT_NE(falling, nullptr);
        EXPECT_GT(falling->ParticleCount(), 0) << c.item << ": it rains";
        // Each effect is told apart by its start colour, so the rain is compared with the effect
        // that belongs to the case's currency.
        const Platform::GameObject& effect = *(c.normal ? page->normalCurrencyPrefab : page->premiumCurrencyPrefab);
        EXPECT_EQ(falling->main.startColor, effect.GetComponent<Platform::ParticleSystem>()->main.startColor)
            << c.item << " rains its own currency";
        EXPECT_EQ(falling->GetGameObject()->Layer(), Unlockables::UI::PreviewRig::Layer());
        // Looks at the cameras that draw to the screen. Those with a target texture are passed
        // over, since they film previews and may need the layer.
        for (const Platform::Camera* other : Platform::Camera::AllCameras())
            if (other != &filming && !other->TargetTexture()) {
                EXPECT_EQ(other->CullingMask() & (1 << Unlockables::UI::PreviewRig::Layer()), 0) << "no game camera sees the rain";
            }

        // A showcase is made for one unlock: each left behind would stay for the rest of the game.
        std::vector<Platform::Ref<Platform::Object>> made{showcase, showcase->modalContent.Get()};
        // Gathered while the showcase is still open, as its options could not be reached
        // afterwards. The Refs do not keep the objects alive; they turn false once the objects are
        // destroyed.
        for (const auto& option : showcase->GetModalOptions())
            made.emplace_back(option.Get());
        // Taken through the camera now, because the camera will be gone when the texture is
        // checked.
        const Platform::Ref<Platform::Object> texture(filming.TargetTexture());

        UI::UIModalWidget::CloseAllModals();
        RunSeconds(1.0);
        EXPECT_EQ(Platform::GameObject::Find(UIModalUnlockableRendererCurrencyContent::RainDisplayName), nullptr) << c.item;
        EXPECT_EQ(Platform::GameObject::Find("Currency Renderer parent"), nullptr) << c.item;
        EXPECT_EQ(Platform::GameObject::Find("Currency Renderer camera"), nullptr) << c.item;
        for (const auto& object : made)
            EXPECT_FALSE(object) << c.item << ": the dialog copy, its content and its options go";
        EXPECT_FALSE(texture) << c.item << ": the texture the rain was filmed into goes with its camera";
    }
}

// Passing false asks for the still form. The amount is then a bare "5" in the corner over the
// item's own picture, where the showcase writes "5 Gems" and adds the rain.
TEST_F(UnlockablesScreenTest, AStillCountedDisplayShowsItsAmountInTheCornerAndNoRain) {
    // Created with a RectTransform because what is put on it is user interface: an image and a
    // text aligned to a corner.
    Platform::GameObject* display = Platform::GameObject::Create("Display", Platform::TypeOf<Platform::RectTransform>());
    ASSERT_TRUE(Unlockables::UI::ShowUnlockable(*display, DailyItem("DailyGems"), false));
    // Searched by name under the display, so the amount has to be an object of its own and not a
    // text on the display itself.
    const Platform::Transform* amount = display->GetTransform().Find(
        Unlockables::UI::UIModalUnlockableRendererMultipleContent::AmountTextName);
    ASSERT_NE(amount, nullptr);
    const auto* text = amount->GetGameObject()->GetComponent<UI::UIText>();
    EXPECT_EQ(text->Text(), "5");
    EXPECT_EQ(text->Alignment(), Platform::TextAlignment::BottomRight);
    EXPECT_EQ(display->GetComponent<Platform::Image>()->GetSprite(), DailyItem("DailyGems").uiImage.Get());
    EXPECT_EQ(Platform::GameObject::Find(UIModalUnlockableRendererCurrencyContent::RainDisplayName), nullptr);
    // The display belongs to no dialog, so closing dialogs would not remove it and the test has to
    // destroy it.
    Platform::Object::Destroy(display);
}
