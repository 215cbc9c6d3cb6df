// The progress bar's arithmetic and its target: whole points of a bar kept across the float
// product, the score of every ended game added, a full bar that stays full, the random choice among
// the locked listed items, a target replaced when it got unlocked some other way, and taking the
// item.

#include "support/BarGame.h"

#include "core/serialization/SerializationComponent.h"
#include "unlockables/Unlockable.h"

#include <gmock/gmock.h>

#include <set>

using namespace Fernix;
using namespace Fernix::Testing;
using Core::GameplayModules::GameplayScoreModule;
using ::testing::ElementsAre;

TEST_F(BarGame, TheScoreOfTheEndedGameFillsTheBarInWholePoints) {
    struct Case {
        float stored;
        int perBar;
        int score;
        float expected;
    };
    // Each row goes through whole points: 0.3 of a 250 point bar is 75, plus 30 is 105, and 105 /
    // 250 = 0.42. The two rows with 46 and 47 lie on either side of the limit: 53 + 46 = 99 stays
    // short, 53 + 47 = 100 is full.
    const Case cases[] = {
        {0.35f, 100, 40, 0.75f}, {0.35f, 100, 80, 1.0f}, // the excess is lost
        {0.999f, 100, 0, 0.99f}, // the fraction of a point below the stored value is dropped
        {0.53f, 100, 0, 0.53f},  // 0.53 × 100 is 52.99998 in floats: still 53 points
        {0.53f, 100, 46, 0.99f}, {0.53f, 100, 47, 1.0f}, // exactly the missing points
        {1.0f, 100, 0, 1.0f},                            // a full bar stays full
        {0.3f, 250, 30, 0.42f},  {0.0f, 100, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " + " << c.score << " of " << c.perBar);
        // Sets the three inputs directly, with no game played. NewPercentage is then read twice
        // and must agree both times, so reading it may not add the score to the record.
        ProgressiveUnlocking::ApplicationProgressiveUnlockingData::Data()->scorePerUnlockable = c.perBar;
        Record().progressPercentage = c.stored;
        GameplayScoreModule::SetScore(c.score);
        EXPECT_FLOAT_EQ(Bar().OldPercentage(), c.stored);
        EXPECT_FLOAT_EQ(Bar().NewPercentage(), c.expected);
        // The float comparison above tolerates a tiny rounding error; a fill just below 1 would
        // pass it and still not count as full.
        EXPECT_EQ(Bar().NewPercentage() == 1.0f, c.expected == 1.0f) << "full means exactly 1";
    }
}

TEST_F(BarGame, EveryEndedGameAddsItsScoreBeforeTheScoreIsReset) {
    std::vector<float> fills;
    // The sums are 30, 75, then 115 cut to 100, and a game without points leaves the full bar
    // alone.
    for (int score : {30, 45, 40, 0}) {
        PlayAGame(score);
        fills.push_back(Record().progressPercentage);
    }
    EXPECT_THAT(fills, ElementsAre(0.3f, 0.75f, 1.0f, 1.0f));
    EXPECT_EQ(GameplayScoreModule::Score(), 0);
}

TEST_F(BarGame, TheTargetIsALockedListedItemChosenAtRandomAndKept) {
    std::set<std::string> chosen;
    for (int pick = 0; pick < 60; ++pick) {
        // An empty GUID forces a new choice. With an even choice among three items, the chance
        // that 60 draws miss one of them is about 3 × (2/3)^60, below one in a billion.
        Record().unlockableGUID.clear();
        chosen.insert(Bar().GetUnlockable()->Name());
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"Flame", "Neon", "Quiet"})) << "never the owned Classic";

    Unlockables::Unlockable* target = Bar().GetUnlockable();
    EXPECT_EQ(Record().unlockableGUID, target->GUID());
    for (int again = 0; again < 5; ++again)
        EXPECT_EQ(Bar().GetUnlockable(), target);
}

TEST_F(BarGame, AStoredTargetThatIsNoLongerOnOfferIsReplacedAndTheFillStays) {
    struct Case {
        std::string name;
        void (*stale)(ProgressiveUnlocking::ProgressiveUnlockingData&);
    };
    const Case cases[] = {
        {"a GUID no listed item has",
         [](auto& record) { record.unlockableGUID = "0d4c8f3e-9b1a-4c55-8e2f-7a6b5c4d3e2f"; }},
        {"a target unlocked some other way",
         [](auto& record) {
             // This row runs last because the unlock stays in force; Neon and Quiet are still
             // there to replace Flame.
             Item("Flame").Unlock();
             record.unlockableGUID = Item("Flame").GUID();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fill is set before the target goes stale, so the last check shows that replacing the
        // target leaves it alone.
        Record().progressPercentage = 0.6f;
        c.stale(Record());
        Unlockables::Unlockable* target = Bar().GetUnlockable();
        ASSERT_NE(target, nullptr);
        EXPECT_FALSE(target->Unlocked());
        EXPECT_EQ(Record().unlockableGUID, target->GUID());
        EXPECT_FLOAT_EQ(Record().progressPercentage, 0.6f);
    }
}

TEST_F(BarGame, WithEveryListedItemOwnedThereIsNoTargetAndTheReasonIsLogged) {
    for (const char* board : {"Flame", "Neon", "Quiet"})
        Item(board).Unlock();
    EXPECT_EQ(Bar().GetUnlockable(), nullptr);
    EXPECT_TRUE(
        run.log.Contains(Platform::LogLevel::Error,
                         "Progressive unlocking has no item left to offer: every listed item is unlocked"));
}

TEST_F(BarGame, TakingTheItemEmptiesTheBarAndTheGameThatFilledItDoesNotCountAgain) {
    Record().progressPercentage = 0.9f;
    ReachGameOver(40);
    Unlockables::Unlockable& taken = *Bar().GetUnlockable();
    taken.Unlock();
    // The item is taken while the game is over but not yet stopped. Stopping it would normally add
    // its 40 points, so the fill of 0 below shows that they are not counted a second time.
    Bar().UnlockedUnlockable();
    Game().StopAfterGameOver();
    run.host->RunFrames(1);
    EXPECT_TRUE(Record().unlockableGUID.empty());
    EXPECT_FLOAT_EQ(Record().progressPercentage, 0.0f);

    // Only the game that filled the bar is left out: the next one counts again, 20 / 100 = 0.2.
    PlayAGame(20);
    EXPECT_FLOAT_EQ(Record().progressPercentage, 0.2f);
    Unlockables::Unlockable* next = Bar().GetUnlockable();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, &taken);
}

TEST_F(BarGame, ARestartFindsTheTargetAndTheFill) {
    PlayAGame(35);
    const std::string target = Bar().GetUnlockable()->GUID();
    run.host->Quit();

    // Opens the same data folder after the first run has quit, so the target and the fill have to
    // come from what that run saved.
    AppRun restart(data.Path(), FERNIX_PROGRESSION_TEST_CONTENT "/unlocking", &RegisterBarGameTypes);
    restart.StartAndReady();
    EXPECT_EQ(Record().unlockableGUID, target);
    EXPECT_FLOAT_EQ(Record().progressPercentage, 0.35f);
}
