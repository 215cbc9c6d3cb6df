// Coins buy a board, as a player buys it: coins from a game, the unlockables button tapped, a drag to
// the board's page, the unlock confirmed, the showcase, "Use"; the next game rides the board and a
// restart keeps it. Coins buy the park's placed scenery on the scenery tab, which then stands in the
// park.

#include "support/ScenarioTest.h"

#include "economy/CurrencyManager.h"
#include "gameplay/modules/GameplayScoreModule.h"
#include "platform/content/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/Sprite.h"
#include "skatepark/scenery/AIPath.h"
#include "skatepark/scenery/AIPathNode.h"
#include "skatepark/unlockables/PlacedUnlockable.h"
#include "skatepark/unlockables/PlacedUnlockableBehaviour.h"
#include "skatepark/unlockables/SkateboardUnlockable.h"
#include "unlockables/UnlockablesManager.h"
#include "ui/hud/UIBottomRightButtonsWidget.h"
#include "unlockables/ApplicationUnlockablesData.h"
#include "unlockables/ui/UIModalUnlockableRendererContent.h"
#include "unlockables/ui/UnlockablesModalWidget.h"

using namespace Skatepark;
using namespace Fernix::Platform;
using Fernix::Currency::CurrencyManager;
using Fernix::Currency::CurrencyType;
using Fernix::UI::UIModalWidget;
using Fernix::Unlockables::UnlockablesManager;
using Fernix::Unlockables::UI::UIModalUnlockableRendererContent;
using Fernix::Unlockables::UI::UnlockablesModalWidget;

namespace {

// Plays purchases through the real dialogs and checks the coin balance, the ownership and the
// scene afterwards. The helpers find things by what the player sees, such as a button by its icon,
// a tab by its sprite or an option by its label, and look the dialog and page up again at each
// call. A purchase goes in a fixed order: open the dialog, reach the item's page, tap its active
// button, then answer the confirmation on top. Each step runs the game for a while, because the
// next one needs its dialog to be in place.
class UnlockablesScenarioTest : public Skatepark::Testing::ScenarioTest {
protected:
    static int Coins() { return CurrencyManager::GetAmountOf(CurrencyType::Normal); }
    static SkateboardUnlockable& Board(const std::string& name) {
        // The tests compare items by address, so they rely on a repeated load of one path giving
        // the same object.
        return *Resources::Load<SkateboardUnlockable>("skatepark/unlockables/boards/" + name);
    }
    Material* RiddenMaterial() const {
        return run.Board().GetChild(0)->GetChild(0)->GetGameObject()->GetComponent<MeshRenderer>()->SharedMaterial();
    }
    // Taps the column's button with the unlockables icon.
    void TapUnlockablesButton() {
        // The icon is matched by sprite pointer among the images inside each entry, but the tap
        // goes to the middle of the whole entry.
        const Sprite* icon = Fernix::Unlockables::ApplicationUnlockablesData::Data()->unlockablesButtonIcon.Get();
        for (Transform* entry : Fernix::UI::UIBottomRightButtonsWidget::instance()->GetTransform()->Children())
            for (const Image* image : entry->GetGameObject()->GetComponentsInChildren<Image>())
                if (image->GetSprite() == icon) {
                    Tap(static_cast<RectTransform&>(*entry));
                    run.Seconds(kDialogSettleSeconds);
                    return;
                }
        FAIL() << "no unlockables button in the column";
    }
    static UnlockablesModalWidget* Dialog() {
        for (const auto& dialog : UIModalWidget::GetActiveModals())
            if (auto* unlockables = dynamic_cast<UnlockablesModalWidget*>(dialog.Get())) return unlockables;
        return nullptr;
    }
    // Null when no unlockables dialog is open or its content is of another type. The helpers below
    // dereference the result unchecked, so a test asserts it before calling them.
    static UIModalUnlockableRendererContent* Page() {
        UnlockablesModalWidget* dialog = Dialog();
        return dialog ? dynamic_cast<UIModalUnlockableRendererContent*>(dialog->modalContent.Get()) : nullptr;
    }
    static PlacedUnlockable& FoodTruck() {
        return *Resources::Load<PlacedUnlockable>("skatepark/unlockables/placed/FoodTruck");
    }
    // The unlockables button, then the tab with the scenery icon.
    void OpenSceneryTab() {
        TapUnlockablesButton();
        ASSERT_NE(Dialog(), nullptr) << "the button opened the unlockables dialog";
        for (const auto& [tab, category] : Dialog()->buttonAndScreens)
            if (category->uiImage.Get() == Resources::Load<Sprite>("ui/sprites/SceneryIcon")) {
                Tap(static_cast<const RectTransform&>(tab->GetButton()->GetTransform()));
                run.Seconds(1.0);
                return;
            }
        FAIL() << "no scenery tab";
    }
    // The plaza's food truck in the scene and the walkers' nodes it closes while it is not owned.
    static PlacedUnlockableBehaviour& TruckInPark() {
        auto* look = GameObject::FindObjectOfType<PlacedUnlockableBehaviour>();
        // An EXPECT, since gtest's fatal assertions cannot be used in a function that returns a
        // value. It also pins that the placed item found in the scene is the food truck.
        EXPECT_TRUE(look && look->placedUnlockable.Get() == &FoodTruck());
        return *look;
    }
    // Empty when the scene has no path or no node depends on the truck. The caller keeps the
    // pointers across the purchase, so the same nodes are checked before and after it.
    static std::vector<const AIPathNode*> NodesBehindTheTruck() {
        std::vector<const AIPathNode*> gated;
        if (const auto* path = GameObject::FindObjectOfType<AIPath>())
            for (const Ref<AIPathNode>& node : path->nodes)
                if (node && node->enabledIf.Get() == &FoodTruck()) gated.push_back(node.Get());
        return gated;
    }
    static const ModalOption* OptionOfTop(const std::string& label) {
        // Only the last active modal, the one on top, is searched, so a label on a dialog beneath
        // it is not found. At least one modal must be open, as back() needs an element.
        for (const auto& option : UIModalWidget::GetActiveModals().back()->GetModalOptions())
            if (option->description == label) return option.Get();
        return nullptr;
    }
    // Asks to unlock the page's item and presses the price confirmation's Unlock twice in a hurry.
    void BuyThePagesItemPressingTwice() {
        TapOption(*Page()->activeButton);
        run.Seconds(kDialogSettleSeconds);
        const ModalOption* unlock = OptionOfTop("Unlock");
        ASSERT_NE(unlock, nullptr) << "the price confirmation";
        TapOption(*unlock);
        // This press follows right after the two frames of the first, with no settling time
        // between them, so it arrives while the first is still being dealt with. It uses Tap
        // because TapOption would demand that the option is still on screen.
        Tap(*unlock->GetRectTransform());
    }
    // Asks to unlock the page's item and presses the price confirmation's Unlock, which must be
    // shown but not usable.
    void PressTheUnlockTheyCannotAfford() {
        TapOption(*Page()->activeButton);
        run.Seconds(kDialogSettleSeconds);
        const ModalOption* unlock = OptionOfTop("Unlock");
        ASSERT_NE(unlock, nullptr);
        EXPECT_FALSE(unlock->GetButton()->IsInteractable());
        // The press is made although the button is not interactable, so that the balance checked
        // afterwards shows the press had no effect. The second that follows gives a wrongly
        // started purchase time to show.
        Tap(*unlock->GetRectTransform());
        run.Seconds(1.0);
    }
    // A finger drag over the page list, right to left: the next page.
    void DragToNextPage() {
        // The rectangle is taken through the page's live instance, so that the finger lands where
        // the list is on screen.
        const Rect list = RectTransformUtility::ScreenRect(
            static_cast<RectTransform&>(Page()->horizontalScrollSnap.Reflect(*Page()->instance)->GetTransform()));
        const Vector2 from = list.Center();
        // The finger goes down at the centre and moves left in two steps of 120 pixels, 0.05
        // seconds apart. With the centre at x = 540 it passes 420 and is released at 300, while y
        // stays the same. The waits spread the movement over several moments, so it plays as a
        // drag and not as a tap.
        run.Play("press " + std::to_string(std::lround(from.x)) + " " + std::to_string(std::lround(from.y)) +
                 "\nwait 0.05\nmove " + std::to_string(std::lround(from.x - 120)) + " " + std::to_string(std::lround(from.y)) +
                 "\nwait 0.05\nmove " + std::to_string(std::lround(from.x - 240)) + " " + std::to_string(std::lround(from.y)) +
                 "\nwait 0.05\nrelease " + std::to_string(std::lround(from.x - 240)) + " " + std::to_string(std::lround(from.y)) + "\n");
        // Time for the list to come to rest, since the tests read CurrentPage() next.
        run.Seconds(1.0);
    }
};

} // namespace

TEST_F(UnlockablesScenarioTest, CoinsFromGamesBuyABoardOnceWhichTheNextGameRidesAndARestartKeeps) {
    CurrencyManager::AddCurrency(CurrencyType::Normal, 240); // the coins of earlier games
    TapToPlay();
    LandTricks(1);
    FailToGameOver();
    while (GameOverDialog()) TapNoThanks();
    // 240 coins plus 10 from the one landed trick make 250, which is exactly what the board costs.
    // The zero balance after the purchase therefore stands for one full payment.
    ASSERT_EQ(Coins(), 250) << "the game paid its 10 points";

    TapUnlockablesButton();
    ASSERT_NE(Page(), nullptr) << "the button opened the unlockables dialog";
    DragToNextPage();
    // Confirms that the drag moved to the intended item before any coins are spent.
    ASSERT_EQ(Page()->ItemOnPage(Page()->CurrentPage()), &Board("Maple"));
    BuyThePagesItemPressingTwice();
    EXPECT_EQ(Coins(), 0) << "paid once";
    run.Seconds(1.5);
    // The showcase is now the top modal, so its option is found the same way as the
    // confirmation's.
    const ModalOption* use = OptionOfTop("Use");
    ASSERT_NE(use, nullptr) << "the showcase";
    TapOption(*use);
    run.Seconds(1.5);
    EXPECT_TRUE(UIModalWidget::GetActiveModals().empty());

    TapToPlay();
    EXPECT_EQ(RiddenMaterial(), Board("Maple").material.Get()) << "the next game rides the board";
    // The first run has to end before another starts over the same data folder, so that the
    // restart finds what it left.
    run.host->Quit();

    Skatepark::Testing::SkateparkRun restarted(data.Path());
    EXPECT_TRUE(Board("Maple").InUse());
    // RiddenMaterial() reads the fixture's own run, so the board of the restarted one is walked
    // here directly.
    EXPECT_EQ(restarted.Board().GetChild(0)->GetChild(0)->GetGameObject()->GetComponent<MeshRenderer>()->SharedMaterial(),
              Board("Maple").material.Get());
    EXPECT_EQ(CurrencyManager::GetAmountOf(CurrencyType::Normal), 0);
}

TEST_F(UnlockablesScenarioTest, WithTooFewCoinsTheUnlockIsNotUsableAndNothingIsPaid) {
    CurrencyManager::AddCurrency(CurrencyType::Normal, 100);
    // No game is started in this test, so it waits out the start-up cover itself, as long as
    // TapToPlay does.
    run.Seconds(4.5);
    TapUnlockablesButton();
    ASSERT_NE(Page(), nullptr);
    DragToNextPage();
    PressTheUnlockTheyCannotAfford();
    // 100 coins are less than the 250 the board costs, so both the balance and the ownership must
    // stay as they were.
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(Board("Maple").Unlocked());
}

TEST_F(UnlockablesScenarioTest, CoinsBuyTheFoodTruckOnTheSceneryTabOnceAndItStandsInThePlazaWithItsWayOpen) {
    CurrencyManager::AddCurrency(CurrencyType::Normal, 600);
    run.Seconds(4.5);
    ASSERT_FALSE(TruckInPark().unlockedDisplay->ActiveSelf()) << "for sale at first";
    // Gathered before the purchase, and asserted not to be empty, because the loop at the end
    // would pass without checking anything on an empty list.
    const std::vector<const AIPathNode*> gated = NodesBehindTheTruck();
    ASSERT_FALSE(gated.empty());
    EXPECT_FALSE(gated.front()->IsAvailible());

    OpenSceneryTab();
    ASSERT_NE(Page(), nullptr);
    ASSERT_EQ(Page()->ItemOnPage(Page()->CurrentPage()), &FoodTruck()) << "the truck's page comes first";
    ASSERT_EQ(Page()->activeButton->description, "Unlock");
    BuyThePagesItemPressingTwice();
    // The truck costs exactly the 600 coins given, so a single payment leaves nothing.
    EXPECT_EQ(Coins(), 0) << "paid once";
    EXPECT_TRUE(FoodTruck().Unlocked());

    run.Seconds(1.5);
    EXPECT_EQ(OptionOfTop("Use"), nullptr) << "the showcase offers no use: owning the truck places it";
    // With no "Use" to tap, the showcase is closed directly, which uncovers the unlockables dialog
    // beneath it.
    UIModalWidget::GetActiveModals().back()->Close();
    run.Seconds(1.5);
    ASSERT_NE(Page(), nullptr) << "back on the scenery page";
    EXPECT_EQ(Page()->activeButton->description, "Unlocked");
    // Owning a placed item does not put it in use. The loop below checks that buying it has not
    // emptied any of the entries that are in use either.
    EXPECT_FALSE(FoodTruck().InUse());
    for (const Fernix::Unlockables::Unlockable* inUse : UnlockablesManager::GetUnlockablesInUse())
        EXPECT_NE(inUse, nullptr) << "the board and the park stay in use";

    // The two displays swap: the one for the owned truck comes on and the one for the unowned
    // truck goes off. Both are read afresh from the scene.
    EXPECT_TRUE(TruckInPark().unlockedDisplay->ActiveSelf());
    EXPECT_FALSE(TruckInPark().notUnlockedDisplay->ActiveSelf());
    for (const AIPathNode* node : gated)
        EXPECT_TRUE(node->IsAvailible()) << "the walkers' way past the truck opens";
}

TEST_F(UnlockablesScenarioTest, WithTooFewCoinsTheFoodTruckCannotBeBoughtAndStaysForSale) {
    // One coin short of the 600 that buy the truck in the test above, which pins the price from
    // below.
    CurrencyManager::AddCurrency(CurrencyType::Normal, 599);
    run.Seconds(4.5);
    OpenSceneryTab();
    ASSERT_NE(Page(), nullptr);
    PressTheUnlockTheyCannotAfford();
    EXPECT_EQ(Coins(), 599);
    EXPECT_FALSE(FoodTruck().Unlocked());
    EXPECT_FALSE(TruckInPark().unlockedDisplay->ActiveSelf());
    EXPECT_TRUE(TruckInPark().notUnlockedDisplay->ActiveSelf());
}
