// The daily reward end to end: the shipped game over a seeded save, its date from a loopback
// server, the dialog claimed as a player presses it.

#include "support/EngagementTest.h"

#include "core/gameplay/GameplayObject.h"
#include "economy/CurrencyManager.h"
#include "engagement/dailies/DailyInteractionSubManager.h"
#include "engagement/dailies/DailyInteractionsModalContent.h"
#include "platform/audio/AudioProbe.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/UIButtonWidget.h"
#include "unlockables/Unlockable.h"
#include "unlockables/UnlockablesManager.h"

#include <gmock/gmock.h>

using namespace Engagement::Testing;
using Fernix::PlayerInteraction::Dailies::DailyInteractionSubManager;
using Fernix::PlayerInteraction::Dailies::UI::DailyInteractionsModalContent;
using Fernix::Platform::GridLayoutGroup;
using Fernix::Platform::RectTransform;
using Fernix::Platform::Ref;
using Fernix::Unlockables::Unlockable;

namespace {

// Noon, so the restarts one and three hours later, at 13:00 and 15:00, still fall on the same
// date.
const DateTime kToday = Local(2026, 6, 10, 12, 0);

// Starts the game at a chosen date, waits for the dialog, claims, and compares the entries, the
// coins and the saved record. The record holds a streak and the date of the last claim: the streak
// picks the list position offered today, and the date decides whether anything is offered. A saved
// state has to be seeded before StartAt. The helpers reach the dialog through Daily(), so they
// need a reward on offer, and tests that expect none check Daily() for null instead.
class DailyRewardTest : public EngagementTest {
protected:
    // Null while no reward is on offer, both before the date has come and on a day already
    // claimed.
    static DailyInteractionSubManager* Daily() { return Manager().dailyInteractionSubManager.get(); }
    // Until the dialog is on screen (half a second after the date came, plus its fade).
    bool WaitForDialog() {
        return run().RunUntil([] { return Daily() && Daily()->modalWidget && !Daily()->modalWidget->IsHidden; }, 3.0);
    }
    // Takes the manager as an argument because the gift button tests hold one of their own, which
    // Daily() does not return.
    static bool Closed(const DailyInteractionSubManager& daily) {
        return !daily.modalWidget || !daily.modalWidget->instance;
    }
    // A game played to its end, so the button column shows again.
    void EndTheGame() {
        run().Game().CallStop(Fernix::Core::GameplayObject::GameState::GameOver, 0.0f);
        run().Seconds(1.0);
    }
    static DailyInteractionsModalContent& Content() { return *Daily()->modalContent; }
    static ModalOption& ClaimOption() { return *Daily()->modalWidget->GetModalOptions().at(0); }
    // The names of the entries' items, today's first.
    static std::vector<std::string> Entries() {
        std::vector<std::string> names;
        // An empty entry becomes "none", so a comparison fails with a readable name and not with a
        // null dereference.
        for (const auto& item : Content().unlockables) names.push_back(item ? item->AssetName() : "none");
        return names;
    }
    // The shipped list's items from position `first` on, as names.
    static std::vector<std::string> ListFrom(std::size_t first) {
        std::vector<std::string> names;
        // The dialog shows four entries. at() throws past the end, so with the shipped list of 12
        // items `first` may be 8 at most, which gives positions 8 to 11.
        for (std::size_t i = first; i < first + 4; ++i) names.push_back(Manager().dailyUnlockablesList.at(i)->AssetName());
        return names;
    }
    static int Coins() {
        return Fernix::Currency::CurrencyManager::GetAmountOf(Fernix::Currency::CurrencyType::Normal);
    }
    void Claim() {
        Press(ClaimOption());
        ASSERT_TRUE(run().RunUntil([] { return Closed(*Daily()); }, 3.0)) << "the dialog did not close";
        run().Seconds(0.2); // counted items count themselves a moment after the unlock
    }
};

} // namespace

TEST_F(DailyRewardTest, TheFirstDayOffersTheListsFirstFourAndClaimingGrantsTheFirstAndRecordsTheDay) {
    StartAt(kToday);
    ASSERT_TRUE(WaitForDialog()) << "no daily dialog on the first day";
    EXPECT_TRUE(run().log.Contains("New streak"));
    EXPECT_EQ(Daily()->modalWidget->title, Localized("dailies_title"));
    // With no streak saved, today's entry is position 0 and the row shows positions 0 to 3.
    EXPECT_EQ(Entries(), ListFrom(0));
    EXPECT_EQ(ClaimOption().description, Localized("dailies_claim"));

    Claim();
    EXPECT_TRUE(run().log.Contains("Claim animation"));
    EXPECT_EQ(Coins(), 100) << "the first item of the list is 100 coins";
    EXPECT_EQ(Record().dailyStreak, 1);
    // Only the date is compared, as the claim is made some seconds after the start.
    EXPECT_EQ(Record().lastDailyClaimed.Date(), kToday.Date());

    StartAt(kToday.AddHours(3));
    EXPECT_EQ(Record().dailyStreak, 1) << "the claim was saved";
    // The dialog would need about half a second to appear, so two seconds without one show that
    // none is coming.
    run().Seconds(2.0);
    EXPECT_EQ(Daily(), nullptr) << "a second start on the claimed day offers nothing";
    EXPECT_FALSE(run().log.Contains("New streak") || run().log.Contains("Streak alive"));
}

TEST_F(DailyRewardTest, ClaimShrinksTheOtherEntriesLastFirstThenSlidesTodaysToTheMiddle) {
    StartAt(kToday);
    ASSERT_TRUE(WaitForDialog());
    // The three entries beside today's. They are kept from before the press so that their scales
    // can be followed through the animation.
    const std::vector<Ref<RectTransform>> others = Content().buttons;
    ASSERT_EQ(others.size(), 3u);
    const Ref<GridLayoutGroup> grid(Content().instance->GetComponentInChildren<GridLayoutGroup>());
    ASSERT_TRUE(grid);
    // The distance today's entry has to slide, measured while the row is still whole. A preferred
    // width of 430 with cells 100 wide, for example, would give 330.
    const float room = grid->PreferredWidth() - grid->CellSize().x;
    Press(ClaimOption());
    // The checks follow the animation's timeline from the press: at 0.35 seconds the last entry is
    // gone and the first is hardly touched, at 0.95 all three are gone, and at about 1.53 the
    // slide is nearly complete. Changing the animation's timing means changing these waits.
    run().Seconds(0.35);
    EXPECT_EQ(others[2]->LocalScale().x, 0.0f) << "the last entry goes first";
    EXPECT_GT(others[0]->LocalScale().x, 0.9f);
    run().Seconds(0.6);
    for (const auto& entry : others) EXPECT_EQ(entry->LocalScale().x, 0.0f);
    EXPECT_EQ(Fernix::Platform::AudioProbe::TimesHeard("Shrink"), 3) << "one shrink sound per entry";
    // The grant comes only after the whole animation, and the tests that interrupt it depend on
    // that.
    EXPECT_EQ(Coins(), 0) << "granted before the animation ended";
    run().Seconds(0.58);
    // The reference turns false once the grid is destroyed, so this guards the padding read below.
    ASSERT_TRUE(grid) << "the dialog went before the slide ended";
    EXPECT_NEAR(grid->Padding().left, room, 2.0f) << "today's entry slides by the row's width less one cell";
    ASSERT_TRUE(run().RunUntil([] { return Closed(*Daily()); }, 2.0));
}

TEST_F(DailyRewardTest, PressingClaimAgainDuringTheAnimationGrantsOnce) {
    StartAt(kToday);
    ASSERT_TRUE(WaitForDialog());
    Press(ClaimOption());
    // Well inside the animation, so the second press meets a claim that has begun but has granted
    // nothing yet.
    run().Seconds(0.3);
    Press(ClaimOption());
    ASSERT_TRUE(run().RunUntil([] { return Closed(*Daily()); }, 3.0));
    run().Seconds(0.2);
    // A second grant would show as more than the first item's 100 coins or as a streak above 1.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Record().dailyStreak, 1);
}

TEST_F(DailyRewardTest, ADialogGoneDuringTheClaimAnimationGrantsNothingAndTheRewardWaitsForTheNextStart) {
    StartAt(kToday);
    ASSERT_TRUE(WaitForDialog());
    Press(ClaimOption());
    run().Seconds(0.4);
    Daily()->modalWidget->Close();
    // Longer than the rest of the animation would have taken, so a grant that still went ahead
    // without its dialog would have happened by now.
    run().Seconds(2.0);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Record().dailyStreak, 0);
    // With no claim recorded, the start an hour later on the same date offers the reward again.
    EXPECT_EQ(Record().lastDailyClaimed, DateTime::MinValue());
    StartAt(kToday.AddHours(1));
    EXPECT_TRUE(WaitForDialog()) << "the unclaimed reward is not offered again";
}

// The saved claim and streak, the moment of the start, and what the dialog should then do.
struct DayCase {
    const char* name;
    DateTime claimed;
    int streak;
    DateTime now;
    const char* logLine; // none: no dialog
    // The list position expected as today's entry, which also gives the streak after the claim,
    // one higher. It is not read when logLine is null.
    std::size_t firstEntry;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one the fixture already has.
class DayCaseTest : public DailyRewardTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayCaseTest, ANewDayOpensTheDialogFromTheStreakAndTheSameDayDoesNot) {
    const DayCase& c = GetParam();
    Seed([&c](PlayerInteractionData& record) {
        record.lastDailyClaimed = c.claimed;
        record.dailyStreak = c.streak;
    });
    StartAt(c.now);
    if (!c.logLine) {
        run().Seconds(2.0);
        EXPECT_EQ(Daily(), nullptr);
        EXPECT_FALSE(run().log.Contains("New streak") || run().log.Contains("Streak alive"));
        return;
    }
    ASSERT_TRUE(WaitForDialog());
    EXPECT_TRUE(run().log.Contains(c.logLine));
    // The manager's own answer has to agree with the logged line. Comparing through std::string
    // compares the text and not the pointers.
    EXPECT_EQ(Manager().DailyStreakAlive(), std::string(c.logLine) == "Streak alive");
    EXPECT_EQ(Entries(), ListFrom(c.firstEntry));
    Claim();
    // A saved streak of 1 offers position 1 and becomes 2. After a missed day, 2 offers position 2
    // and becomes 3, although the log says "New streak". A saved -4 counts as 0, offers position 0
    // and becomes 1.
    EXPECT_EQ(Record().dailyStreak, static_cast<int>(c.firstEntry) + 1);
}

// The calendar date decides, not the hours passed: 23:59 to 00:01 is two minutes and opens the
// dialog, while 00:01 to 23:59 is almost a full day and does not.
INSTANTIATE_TEST_SUITE_P(
    , DayCaseTest,
    ::testing::Values(DayCase{"ClaimedYesterdayAt2359StartAt0001", Local(2026, 6, 9, 23, 59), 1, Local(2026, 6, 10, 0, 1),
                              "Streak alive", 1},
                      DayCase{"ClaimedAt0001StartAt2359", Local(2026, 6, 10, 0, 1), 1, Local(2026, 6, 10, 23, 59),
                              nullptr, 0},
                      DayCase{"ADayMissedKeepsTheStreak", Local(2026, 6, 6, 12, 0), 2, kToday, "New streak", 2},
                      DayCase{"ANegativeSavedStreakCountsAsNone", Local(2026, 6, 9, 12, 0), -4, kToday,
                              "Streak alive", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A streak of 9 asks for positions 9 to 12. Position 9 is owned and turns into the premium item,
// 10 and 11 stand as listed, and 12 lies past the last position, 11, and turns into the coin item.
TEST_F(DailyRewardTest, OwnedItemsGiveThePremiumFallbackAndPastTheEndTheCoinFallback) {
    const std::size_t length = 12;
    Seed([](PlayerInteractionData& record) { record.dailyStreak = 9; });
    StartAt(kToday, [] {
        // Position 9 of the shipped list is a board; own it.
        Fernix::Platform::Resources::Load<Unlockable>("skatepark/unlockables/boards/Sunset")->unlockedByDefault = true;
    });
    // The positions above hold only for a list of this length, so a changed list fails here first.
    ASSERT_EQ(Manager().dailyUnlockablesList.size(), length);
    ASSERT_TRUE(WaitForDialog());
    const std::string premium = Manager().defaultPremiumUnlockable->AssetName();
    const std::string coins = Manager().defaultCoinUnlockable->AssetName();
    EXPECT_THAT(Entries(), ::testing::ElementsAre(premium, Manager().dailyUnlockablesList[10]->AssetName(),
                                                  Manager().dailyUnlockablesList[11]->AssetName(), coins));
    // Read before the claim, so that the check is on the 5 added and does not depend on the
    // starting balance.
    const int premiumBefore =
        Fernix::Currency::CurrencyManager::GetAmountOf(Fernix::Currency::CurrencyType::Premium);
    Claim();
    EXPECT_EQ(Fernix::Currency::CurrencyManager::GetAmountOf(Fernix::Currency::CurrencyType::Premium), premiumBefore + 5)
        << "the fallback is what the claim grants";
}

// Builds its own reward from the manager's dialog and content instead of waiting for a date. The
// tests therefore work on `daily` and not on Daily().
class GiftButtonTest : public DailyRewardTest {
protected:
    // The day's reward opened while a game is played.
    void SetUp() override {
        StartOffline();
        // The game has to be running before Open(), because that is what makes it put up a gift
        // button and keep the dialog hidden.
        run().Game().CallStartGame();
        daily = std::make_shared<DailyInteractionSubManager>(Manager().dailyInteractionsModal.Get(),
                                                             Manager().dailyInteractionsModalContent.Get());
        daily->Open();
        run().Frames(2);
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // GiftButton() at once.
        ASSERT_NE(daily->GiftButton(), nullptr) << "no gift button while playing";
    }
    std::shared_ptr<DailyInteractionSubManager> daily;
};

TEST_F(GiftButtonTest, WhilePlayingTheGiftButtonOpensTheDialogAndGoes) {
    EXPECT_TRUE(daily->modalWidget->IsHidden) << "the dialog came up during the game";
    EndTheGame();
    // Held from before the press, as GiftButton() is null afterwards. The reference turns false
    // when the object is destroyed, which the last check reads.
    const Fernix::Platform::Ref<Fernix::Platform::GameObject> button = daily->GiftButton()->instance;
    Press(*daily->GiftButton());
    run().Seconds(0.5);
    EXPECT_FALSE(daily->modalWidget->IsHidden) << "the press shows the dialog";
    EXPECT_EQ(daily->GiftButton(), nullptr);
    EXPECT_FALSE(button) << "the gift button is gone";
}

TEST_F(GiftButtonTest, AGiftButtonPressedAfterItsDialogWasDestroyedDoesNothing) {
    // Closes the hidden dialog while its gift button remains, so the press below finds nothing to
    // show and must not open anything else.
    daily->modalWidget->Close();
    EndTheGame();
    Press(*daily->GiftButton());
    run().Seconds(0.5);
    EXPECT_TRUE(Closed(*daily));
    EXPECT_TRUE(Fernix::UI::UIModalWidget::GetActiveModals().empty());
}
