// Lootboxes in the shipped game: the column button, the wheel, open, spin, claim and reroll.

#include "support/EngagementTest.h"

#include "core/gameplay/GameplayObject.h"
#include "core/settings/ApplicationData.h"
#include "engagement/lootboxes/LootboxModalContent.h"
#include "engagement/lootboxes/LootboxSubManager.h"
#include "platform/audio/AudioProbe.h"
#include "platform/debugconsole/DebugConsole.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/StyledText.h"
#include "ui/text/UIText.h"
#include "ui/modal/options/UIModalAdOption.h"
#include "ui/widgets/UIButtonWidget.h"
#include "unlockables/MultipleUnlockable.h"
#include "unlockables/Unlockable.h"
#include "unlockables/UnlockableCategory.h"
#include "unlockables/UnlockableExtensions.h"
#include "unlockables/UnlockablesManager.h"

#include <gmock/gmock.h>

#include <set>

using namespace Engagement::Testing;
using Fernix::PlayerInteraction::Lootboxes::LootboxModalContent;
using Fernix::PlayerInteraction::Lootboxes::LootboxSubManager;
using Fernix::Platform::Ref;
using Fernix::UI::UIModalWidget;
using Fernix::Unlockables::Unlockable;
using Fernix::Unlockables::UnlockablesManager;

namespace {

// Works the lootbox dialog through its own buttons and checks the held count, the wheel and the
// unlocked items after each step. Each fixture test adds its boxes with a debug action or the
// manager, lets frames run so the column button can follow, opens the dialog, and reads the wheel
// through the dialog's content. A box goes from held to spent at the claim, so most checks compare
// the count before and after that press. The one test without the fixture covers the wheel's angle
// rule alone.
constexpr double kSpinSeconds = 17.0; // 3 s up, 2 s held, at most 9 s down, and room

class LootboxTest : public EngagementTest {
protected:
    // The seeding start switches debugging on and quits; the tests run in the second start. The
    // contents are trimmed after that start, on the loaded settings asset, which works because the
    // wheel is filled later, when a test opens the dialog.
    void SetUp() override {
        Seed([](PlayerInteractionData&) { Fernix::GameSettings::ApplicationData::SetDebuggingEnabled(true); });
        StartOffline();
        run().Game().displayAds = false; // a rewarded ad then succeeds at once
        // Items owned once and for all; counted items (currency) are never owned.
        std::erase_if(SettingsAsset().lootboxContents, [](const Ref<Unlockable>& item) {
            return dynamic_cast<Fernix::Unlockables::MultipleUnlockable*>(item.Get()) != nullptr;
        });
        // With three items, owning one still leaves two on the wheel, and the test that resizes
        // the list to two shortens it instead of appending empty entries.
        ASSERT_GE(SettingsAsset().lootboxContents.size(), 3u);
    }
    static LootboxSubManager& Lootboxes() { return *Manager().lootboxSubManager; }
    // A button whose widget or instance does not exist yet counts as not shown.
    static bool ButtonShown() {
        const auto* button = Lootboxes().buttonWidget.Get();
        return button && button->instance && button->instance->ActiveSelf();
    }
    void AddLootbox() {
        ASSERT_TRUE(Fernix::Platform::DebugConsoles::Instance()->RunAction("Add lootbox"));
    }
    // Opens the dialog from the column button and lets the wheel fan out.
    void OpenDialog() {
        Press(*Lootboxes().buttonWidget);
        run().Seconds(3.5);
        ASSERT_NE(Dialog(), nullptr);
    }
    // Finds the dialog by the type of its content, so other open dialogs are passed over; null
    // once the lootbox dialog is closed.
    static UIModalWidget* Dialog() {
        for (const auto& dialog : UIModalWidget::GetActiveModals())
            if (dialog && dialog->modalContent && dynamic_cast<LootboxModalContent*>(dialog->modalContent.Get()))
                return dialog.Get();
        return nullptr;
    }
    // Needs an open lootbox dialog, since Dialog() is dereferenced unchecked. The cast cannot fail
    // then, because Dialog() has already matched the type.
    static LootboxModalContent& Wheel() { return dynamic_cast<LootboxModalContent&>(*Dialog()->modalContent); }
    // Keeps the order of the dialog's options, so the ElementsAre checks cover order as well as
    // presence.
    static std::vector<std::string> ShownOptions() {
        std::vector<std::string> labels;
        for (const auto& option : Dialog()->GetModalOptions())
            if (option && option->instance && option->instance->ActiveSelf())
                labels.push_back(option->description);
        return labels;
    }
    // Searches hidden options too, unlike ShownOptions(); a missing one throws, which fails the
    // test instead of returning a null.
    static ModalOption& Option(const char* key) {
        for (const auto& option : Dialog()->GetModalOptions())
            if (option && option->description == Localized(key)) return *option;
        throw std::runtime_error(std::string("no option ") + key);
    }
    // Leaves the dialog half a second after the wheel has stopped, which is when the tests read
    // the new options and the top item.
    void Spin() {
        Press(Option("lootbox_open"));
        ASSERT_TRUE(run().RunUntil([] { return !Wheel().Spinning(); }, kSpinSeconds)) << "the wheel did not stop";
        run().Seconds(0.5);
    }
    // Ticker sounds heard so far.
    static int Ticks() { return Fernix::Platform::AudioProbe::TimesHeard("Ticker"); }
    static std::set<std::string> WheelItems() {
        std::set<std::string> names;
        for (const auto& item : Wheel().unlockables) names.insert(item->AssetName());
        return names;
    }
};

} // namespace

TEST_F(LootboxTest, TheButtonShowsExactlyWhileALootboxIsHeld) {
    run().Frames(2);
    EXPECT_EQ(LootboxSubManager::GetLootboxCount(), 0);
    EXPECT_FALSE(ButtonShown());
    AddLootbox();
    run().Frames(1);
    EXPECT_EQ(LootboxSubManager::GetLootboxCount(), 1);
    EXPECT_TRUE(ButtonShown()) << "not shown in the frame after the debug action";
    // Two opens for one held box: the first takes the count from 1 to 0, the second must leave it
    // at 0 instead of -1.
    LootboxSubManager::OpenLootBox();
    LootboxSubManager::OpenLootBox();
    run().Frames(1);
    EXPECT_EQ(LootboxSubManager::GetLootboxCount(), 0) << "never below none";
    EXPECT_FALSE(ButtonShown());
}

// What the player can win shows as its page shows it: a board is its turning model, a park its
// picture (never the category's icon).
TEST_F(LootboxTest, TheWheelShowsBoardsAsTheirModelAndParksAsTheirPicture) {
    AddLootbox();
    run().Frames(2);
    OpenDialog();
    // Collected so that the last check proves both categories were on the wheel; without it, a
    // wheel of parks alone would pass the loop.
    std::set<std::string> kinds;
    for (const auto& [icon, item] : Wheel().transformForUnlockable) {
        ASSERT_NE(item.Get(), nullptr);
        SCOPED_TRACE(item->AssetName());
        const auto* category = Fernix::Unlockables::UnlockableExtensions::GetCategory(*item);
        ASSERT_NE(category, nullptr);
        const std::string kind = category->categoryname.Key();
        kinds.insert(kind);
        const auto* model = icon->GetGameObject()->GetComponentInChildren<Fernix::Platform::RawImage>();
        std::vector<const Fernix::Platform::Sprite*> pictures;
        // Only enabled images with a sprite other than the category's icon count as pictures, so
        // the icon cannot satisfy the park check below.
        for (const auto* image : icon->GetGameObject()->GetComponentsInChildren<Fernix::Platform::Image>())
            if (image->Enabled() && image->GetSprite() && image->GetSprite() != category->uiImage.Get())
                pictures.push_back(image->GetSprite());
        if (kind == "category_boards") {
            ASSERT_NE(model, nullptr) << "a board turns in its preview";
            EXPECT_NE(model->GetTexture(), nullptr);
        } else {
            EXPECT_EQ(model, nullptr);
            EXPECT_THAT(pictures, ::testing::Contains(item->uiImage.Get())) << "a park shows its picture";
        }
        // Runs for boards as well as parks; an icon left in the hierarchy is accepted as long as
        // its image is disabled.
        for (const auto* image : icon->GetGameObject()->GetComponentsInChildren<Fernix::Platform::Image>())
            EXPECT_FALSE(image->Enabled() && image->GetSprite() == category->uiImage.Get())
                << "the category's icon stands in for the item";
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"category_boards", "category_parks"}));
}

TEST_F(LootboxTest, TheWheelHoldsTheUnownedContentsAndTheClaimGrantsTheTopItemAndSpendsOneBox) {
    // Unlocked before the dialog opens, so the wheel has to leave it out when it is filled.
    // Exactly one item fewer than the contents also shows that nothing else was owned or dropped.
    Unlockable& owned = *SettingsAsset().lootboxContents.at(0);
    owned.Unlock();
    AddLootbox();
    AddLootbox();
    run().Frames(2);
    OpenDialog();
    EXPECT_EQ(WheelItems().count(owned.AssetName()), 0u) << "an owned item is on the wheel";
    EXPECT_EQ(Wheel().unlockables.size(), SettingsAsset().lootboxContents.size() - 1);
    EXPECT_EQ(Wheel().transformForUnlockable.size(), Wheel().unlockables.size()) << "one icon per item";
    EXPECT_THAT(ShownOptions(), ::testing::ElementsAre(Localized("lootbox_open"), Localized("back_button")));

    Spin();
    EXPECT_EQ(LootboxSubManager::GetLootboxCount(), 2) << "the box is spent at the claim, not before";
    EXPECT_THAT(ShownOptions(), ::testing::ElementsAre(Localized("lootbox_claim"), Localized("lootbox_reroll")));
    // Read before the claim, because the claim closes the dialog and Wheel() would then have
    // nothing to read from.
    Unlockable* prize = Wheel().TopItem();
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(Wheel().unlockableName.Reflect(*Wheel().instance)->Text(), prize->GetName());
    // Pressed twice with no frame between, like a double click: of the two boxes held, one must
    // remain, not none.
    Press(Option("lootbox_claim"));
    Press(Option("lootbox_claim"));
    run().Seconds(1.0);
    EXPECT_TRUE(UnlockablesManager::IsUnlockableUnlocked(*prize));
    EXPECT_EQ(LootboxSubManager::GetLootboxCount(), 1) << "one box for one claim";
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(LootboxTest, ARerollAfterTheAdSpinsAgainWithoutSpendingAndTheClaimGrantsTheNewTop) {
    AddLootbox();
    run().Frames(2);
    OpenDialog();
    Spin();
    // The ad succeeds at once here, and the reroll only brings back the open and back options; the
    // wheel turns again with the next Spin().
    Press(Option("lootbox_reroll"));
    run().Seconds(0.5);
    EXPECT_THAT(ShownOptions(), ::testing::ElementsAre(Localized("lootbox_open"), Localized("back_button")));
    Spin();
    EXPECT_EQ(LootboxSubManager::GetLootboxCount(), 1);
    // Taken after the second spin. It is not compared with the first result, since both spins may
    // stop at the same item.
    Unlockable* prize = Wheel().TopItem();
    ASSERT_NE(prize, nullptr);
    Press(Option("lootbox_claim"));
    run().Seconds(1.0);
    EXPECT_TRUE(UnlockablesManager::IsUnlockableUnlocked(*prize));
    EXPECT_EQ(LootboxSubManager::GetLootboxCount(), 0);
    run().Frames(1);
    EXPECT_FALSE(ButtonShown());
}

TEST_F(LootboxTest, ClosingTheDialogDuringTheSpinKeepsTheBox) {
    AddLootbox();
    run().Frames(2);
    OpenDialog();
    Press(Option("lootbox_open"));
    // Four seconds fall between the 3 s of speeding up and the end of the 2 s hold, so the wheel
    // is still turning when the dialog closes.
    run().Seconds(4.0);
    Dialog()->Close();
    // Waits out a whole spin after closing, so an animation that ran on and spent the box at its
    // end would be noticed.
    run().Seconds(kSpinSeconds);
    EXPECT_EQ(LootboxSubManager::GetLootboxCount(), 1);
    EXPECT_TRUE(ButtonShown());
}

TEST_F(LootboxTest, AWheelWithEverythingOwnedCannotBeSpun) {
    for (const auto& item : SettingsAsset().lootboxContents) item->Unlock();
    AddLootbox();
    run().Frames(2);
    OpenDialog();
    EXPECT_TRUE(Wheel().unlockables.empty());
    EXPECT_FALSE(Option("lootbox_open").GetButton()->Interactable());
    EXPECT_EQ(Wheel().unlockableName.Reflect(*Wheel().instance)->Text(), Localized("lootbox_empty"));
    // Calls the animation directly, past the disabled button, to show that an empty wheel refuses
    // to spin by itself.
    Wheel().PlayAnimation();
    EXPECT_FALSE(Wheel().Spinning());
    EXPECT_EQ(LootboxSubManager::GetLootboxCount(), 1);
}

TEST_F(LootboxTest, EveryChangeOfTheTopIconRenamesOnceAndAFullTurnOfTwoIconsGivesTwo) {
    // With two icons, each holds the top for half a turn, so a full turn must change the name
    // twice wherever it starts.
    SettingsAsset().lootboxContents.resize(2);
    AddLootbox();
    run().Frames(2);
    OpenDialog();
    ASSERT_EQ(Wheel().unlockables.size(), 2u);
    Wheel().rotateSpeed = 90.0f; // a quarter turn a second
    const auto* name = Wheel().unlockableName.Reflect(*Wheel().instance);
    std::string last = name->Text();
    // The wheel may already have ticked while it fanned out, so only the difference counts.
    const int ticksBefore = Ticks();
    int changes = 0;
    // At 80 frames a second these 320 frames last 4 s, and 4 s at 90 degrees a second make 360
    // degrees, one full turn.
    for (int frame = 0; frame < 4 * 80; ++frame) {
        run().Frames(1);
        if (name->Text() != last) ++changes;
        last = name->Text();
    }
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Ticks() - ticksBefore, 2) << "one ticker sound per change";
    EXPECT_EQ(Fernix::Platform::AudioProbe::LastHeard("Ticker")->volume, 0.5f);
}

TEST(LootboxWheelTest, TheStartAngleWrapsBelowZeroTo365AndAbove360ToZero) {
    struct Case {
        float angle, wrapped;
    };
    // Outside the range the result is a fixed value, not the angle shifted by a turn: -0.5 gives
    // 365, not 359.5, and 360.5 gives 0, not 0.5. Both ends, 0 and 360, stay as they are.
    for (const Case c : {Case{-0.5f, 365.0f}, Case{0.0f, 0.0f}, Case{180.0f, 180.0f}, Case{360.0f, 360.0f},
                         Case{360.5f, 0.0f}})
        EXPECT_EQ(LootboxModalContent::WrapStartAngle(c.angle), c.wrapped) << c.angle;
}

TEST_F(LootboxTest, ALootboxCollectedDuringAGameCountsForItsEndAndTheNextGameStartsFromNone) {
    run().Game().CallStartGame();
    AddLootbox();
    EXPECT_EQ(run().Game().GetAmountOfLootboxesCollected(), 1);
    // Starting again is what resets the per-game number, here from 1 to 0; no game over comes
    // between the two starts.
    run().Game().CallStartGame();
    EXPECT_EQ(run().Game().GetAmountOfLootboxesCollected(), 0);
}
