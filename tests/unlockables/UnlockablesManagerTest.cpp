// What the manager keeps: the items in use from the first launch on, unlocks and their events,
// putting items in use, lookups, the purchase check, and what a restart brings back.

#include "support/UnlockablesTest.h"

#include "unlockables/ApplicationUnlockablesData.h"
#include "unlockables/MultipleUnlockable.h"
#include "unlockables/UnlockableExtensions.h"

#include <gmock/gmock.h>

using namespace Fernix;
using namespace Fernix::Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;
using Unlockables::Unlockable;
using Unlockables::UnlockablesManager;

namespace {

// Notes every item each manager event carries.
struct EventLog {
    // The listeners capture the address of this log and stay attached, so a log must not be copied
    // or moved, and has to live as long as the events can be raised.
    EventLog() {
        UnlockablesManager::UnlockedUnlockableEvent().Add(
            [this](Unlockable* item) { unlocked.push_back(item); });
        UnlockablesManager::EnabledUnlockableEvent().Add(
            [this](Unlockable* item) { enabled.push_back(item); });
    }
    // Items in the order of the events, repeats included, so a test can tell one event from two.
    // The log does not own them.
    std::vector<Unlockable*> unlocked;
    std::vector<Unlockable*> enabled;
};

} // namespace

TEST_F(UnlockablesTest, AFirstLaunchPutsTheFirstDefaultItemOfEachCategoryInUseAndAppliesIt) {
    EXPECT_THAT(UnlockablesManager::GetUnlockablesInUse(), ElementsAre(&Item("Classic"), &Item("Plaza")));
    // The record maps a category's GUID to the GUID of its item in use, so the order of the pairs
    // carries no meaning.
    EXPECT_THAT(Record().unlockablesInUse, UnorderedElementsAre(Pair(kBoards, Item("Classic").GUID()),
                                                                Pair(kParks, Item("Plaza").GUID())));
    // Plaza was put in use as well but is a plain Unlockable, and only the recording test class
    // writes to the journal.
    EXPECT_THAT(journal, ElementsAre("Classic.OnActivate"));
    EXPECT_TRUE(Item("Classic").InUse());
    EXPECT_FALSE(Item("Flame").InUse());
    EXPECT_TRUE(run.log.Contains("Ready"));
}

TEST_F(UnlockablesTest, DefaultItemsAreUnlockedButListedAsOwnedOnlyOnceSomethingWasObtained) {
    EXPECT_TRUE(Item("Classic").Unlocked());
    EXPECT_FALSE(Item("Flame").Unlocked());
    // The list and the item's own answer differ here: Classic reads as unlocked, yet the list is
    // empty until something has been obtained. After that the default items come first, followed
    // by Harbor.
    EXPECT_THAT(UnlockablesManager::UnlockedUnlockables(), IsEmpty());

    Item("Harbor").Unlock();
    EXPECT_THAT(UnlockablesManager::UnlockedUnlockables(),
                ElementsAre(&Item("Classic"), &Item("Plaza"), &Item("Harbor")));
}

TEST_F(UnlockablesTest, UnlockingRecordsTheItemOnceAndRunsTheSuccessChainEveryTime) {
    EventLog events;
    Unlockable& flame = Item("Flame");
    flame.OnUnlocked.Add([this] { journal.push_back("OnUnlocked"); });
    // Start-up has already written Classic.OnActivate to the journal, which would otherwise lead
    // the expected list.
    journal.clear();

    for (int round = 0; round < 2; ++round)
        flame.Unlock([this] { journal.push_back("onSuccess"); }, [this] { journal.push_back("onFail"); });

    // The order within a round matters: the caller's onSuccess first, then the item's OnUnlock,
    // then the OnUnlocked listeners. The second round repeats all three although the item is
    // already owned; only the manager's event and the record leave it out.
    EXPECT_THAT(journal, ElementsAre("onSuccess", "Flame.OnUnlock", "OnUnlocked", "onSuccess",
                                     "Flame.OnUnlock", "OnUnlocked"));
    EXPECT_THAT(events.unlocked, ElementsAre(&flame)) << "raised for the first unlock only";
    EXPECT_THAT(Record().unlockedUnlockablesGUIDs, ElementsAre(flame.GUID()));
    EXPECT_TRUE(flame.Unlocked());
    EXPECT_FALSE(flame.InUse()) << "unlocking does not put in use";
    EXPECT_TRUE(run.log.Contains("Unlock x called"));
}

TEST_F(UnlockablesTest, OnlyAnUnlockedItemIsPutInUseAndAnItemOutsideTheCategoriesOnlyRaisesTheEvent) {
    EventLog events;
    UnlockablesManager& manager = *UnlockablesManager::Instance();
    journal.clear();

    // Asking for a locked item is not an error: nothing is raised and the category keeps Classic.
    manager.SetInUse(Item("Flame"));
    EXPECT_THAT(events.enabled, IsEmpty()) << "locked";
    EXPECT_EQ(Record().unlockablesInUse.at(kBoards), Item("Classic").GUID());

    Item("Flame").Unlock();
    Item("Flame").SetInUse();
    // Putting Flame in use replaces the entry of its own category and leaves the parks alone, so
    // each category has one item in use.
    EXPECT_EQ(Record().unlockablesInUse.at(kBoards), Item("Flame").GUID());
    EXPECT_EQ(Record().unlockablesInUse.at(kParks), Item("Plaza").GUID());
    EXPECT_TRUE(Item("Flame").InUse());
    EXPECT_FALSE(Item("Classic").InUse());

    Item("Loose").Unlock();
    // Without a category there is no entry to store Loose under, so it does not read as in use
    // afterwards even though the event was raised for it.
    manager.SetInUse(Item("Loose"));
    EXPECT_FALSE(Item("Loose").InUse());
    EXPECT_THAT(events.enabled, ElementsAre(&Item("Flame"), &Item("Loose")));
    EXPECT_THAT(journal, ElementsAre("Flame.OnUnlock", "Flame.OnActivate"));
}

// Classic is a RecordingUnlockable, which derives from Unlockable. Asking for Unlockable passes
// over it and gives Plaza, and a class with no item in use gives null.
TEST_F(UnlockablesTest, TheInUseItemOfAGameKindIsFoundByItsExactClass) {
    EXPECT_EQ(Unlockable::GetActiveForType<RecordingUnlockable>(), &Item("Classic"));
    EXPECT_EQ(Unlockable::GetActiveForType<Unlockable>(), &Item("Plaza")) << "a subclass does not count";
    EXPECT_EQ(Unlockable::GetActiveForType<Unlockables::MultipleUnlockable>(), nullptr);
}

TEST_F(UnlockablesTest, AGuidLookupFindsTheExactTextOrWarnsAndGivesNone) {
    EXPECT_EQ(UnlockablesManager::GetUnlockableByGUID("c69faf8f-2aff-4aeb-b9de-c2c8806a7397"),
              &Item("Harbor"));
    // The same GUID in upper case is not found: the lookup compares the text as it stands,
    // although Guid::Parses accepts both cases.
    EXPECT_EQ(UnlockablesManager::GetUnlockableByGUID("C69FAF8F-2AFF-4AEB-B9DE-C2C8806A7397"), nullptr);
    EXPECT_TRUE(run.log.Contains(Platform::LogLevel::Warning,
                                 "Unlockable with GUID: C69FAF8F-2AFF-4AEB-B9DE-C2C8806A7397 not found. "
                                 "Please check the guid. Returning null"));
}

TEST_F(UnlockablesTest, ItemsThatAreNotUsableOrReservedForEventsAreNotForSale) {
    for (const char* asset : {"Hidden", "Festival"})
        EXPECT_TRUE(Item(asset).notAvailableForPurchase) << asset;
    for (const char* asset : {"Classic", "Flame", "Quiet", "Plaza", "Harbor"})
        EXPECT_FALSE(Item(asset).notAvailableForPurchase) << asset;
}

TEST_F(UnlockablesTest, AnItemsCategoryIsTheFirstThatListsIt) {
    // The category is dereferenced on the next line, so a null has to end the test here. Null is
    // also the regular answer for an item that no category lists, as Loose shows.
    ASSERT_NE(Unlockables::UnlockableExtensions::GetCategory(Item("Harbor")), nullptr);
    EXPECT_EQ(Unlockables::UnlockableExtensions::GetCategory(Item("Harbor"))->GUID, kParks);
    EXPECT_EQ(Unlockables::UnlockableExtensions::GetCategory(Item("Loose")), nullptr);
}

TEST_F(UnlockablesTest, TheDebugCheckLogsTheItemInUseOfEveryCategory) {
    UnlockablesManager::Instance()->Check();
    EXPECT_TRUE(run.log.Contains(std::string("Cat: Boards - ") + Item("Classic").GUID()));
    EXPECT_TRUE(run.log.Contains(std::string("Cat: Parks - ") + Item("Plaza").GUID()));
}

TEST_F(UnlockablesTest, CopiedInstancesReplaceTheCategoryEntriesAndLeaveTheAuthoredItemsAlone) {
    UnlockablesManager::Instance()->CopyUnlockableInstances();
    // Read after the copying, so these are the replaced entries. Item() still gives the authored
    // assets to compare with.
    const auto& boards =
        Unlockables::ApplicationUnlockablesData::Data()->unlockableCategories.front().unlockables;
    ASSERT_EQ(boards.size(), 4u);
    Unlockable& copy = *boards.front();
    EXPECT_NE(&copy, &Item("Classic"));
    // The copy has to keep the class of its original. Copied as a plain Unlockable, it would lose
    // the overrides of its subclass.
    EXPECT_EQ(&copy.Type(), &Platform::TypeOf<RecordingUnlockable>());
    EXPECT_EQ(copy.GUID(), Item("Classic").GUID());
    EXPECT_EQ(copy.AssetName(), "Classic");
    // Changing the key on the copy must not reach the authored item, so the name may not be shared
    // between the two.
    copy.name.Setkey("changed");
    EXPECT_EQ(Item("Classic").name.Key(), "board_classic");
}

TEST_F(UnlockablesTest, ARestartKeepsWhatWasUnlockedAndPutInUse) {
    Item("Flame").Unlock();
    Item("Flame").SetInUse();
    Item("Harbor").Unlock();
    Item("Harbor").SetInUse();
    run.host->Quit();
    // Cleared after the quit, so the journal holds just what the restarted game writes.
    journal.clear();

    // The same data folder as the first run, which is what carries the saved unlocks and choices
    // over.
    AppRun restart(data.Path(), FERNIX_UNLOCKABLES_TEST_CONTENT, &RegisterUnlockablesTestTypes);
    restart.StartAndReady();
    EXPECT_THAT(UnlockablesManager::GetUnlockablesInUse(), ElementsAre(&Item("Flame"), &Item("Harbor")));
    EXPECT_TRUE(Item("Flame").Unlocked());
    EXPECT_TRUE(Item("Harbor").Unlocked());
    EXPECT_FALSE(Item("Quiet").Unlocked());
    // Flame stands here in place of Classic, so the saved choice is applied and not the default
    // first. Harbor is in use too but does not write to the journal.
    EXPECT_THAT(journal, ElementsAre("Flame.OnActivate")) << "the saved board is applied at start-up";
}

TEST_F(UnlockablesTest, AnInUseGuidThatMatchesNoItemLeavesItsCategoryEmpty) {
    Record().unlockablesInUse[kParks] = "a538a1ae-4b1c-4d1d-bf85-1994df7b0b91";
    // The category keeps its place with a null entry instead of being dropped or falling back to
    // Plaza, so callers have to check each entry before using it.
    EXPECT_THAT(UnlockablesManager::GetUnlockablesInUse(), ElementsAre(&Item("Classic"), nullptr));
    EXPECT_FALSE(Item("Plaza").InUse());
}

TEST(UnlockablesWithoutManagerTest, UnlockingFailsAndNothingIsOwnedOrInUse) {
    Platform::Testing::TempFolder data;
    AppRun run(data.Path(), FERNIX_UNLOCKABLES_TEST_CONTENT, &RegisterUnlockablesTestTypes); // never started
    Unlockable& flame = *Platform::Resources::Load<Unlockable>("unlockables/Flame");
    int failures = 0;
    // A failed unlock is reported through the second callback alone, and exactly once. Nothing is
    // recorded, so the item stays locked.
    flame.Unlock([] { FAIL() << "no manager, no success"; }, [&failures] { ++failures; });
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(flame.Unlocked());
    EXPECT_FALSE(flame.InUse());
    // Being unlocked by default is a property of the item and needs no manager, unlike the list of
    // owned items below, which stays empty.
    EXPECT_TRUE(Platform::Resources::Load<Unlockable>("unlockables/Classic")->Unlocked())
        << "unlocked by default";
    EXPECT_THAT(UnlockablesManager::UnlockedUnlockables(), IsEmpty());
    // Unlock reports the missing manager through its callback, but SetInUse throws, so it may be
    // called only once the manager exists.
    EXPECT_THROW(flame.SetInUse(), std::logic_error);
}

TEST(UnlockablesInitTest, InitDropsListenersOfTheUnlockEventAddedBeforeIt) {
    Platform::Testing::TempFolder data;
    Journal journal;
    // Set before the start, because the default board is activated during start-up and writes to
    // the journal then.
    SetJournal(&journal);
    {
        AppRun run(data.Path(), FERNIX_UNLOCKABLES_TEST_CONTENT, &RegisterUnlockablesTestTypes);
        int early = 0;
        UnlockablesManager::UnlockedUnlockableEvent().Add([&early](Unlockable*) { ++early; });
        run.StartAndReady();
        Platform::Resources::Load<Unlockable>("unlockables/Flame")->Unlock();
        // The unlock itself would have raised the event, so a count of 0 shows that the start
        // removed the listener. Code that wants this event has to subscribe after the manager's
        // start-up, as EventLog does.
        EXPECT_EQ(early, 0);
    }
    SetJournal(nullptr);
}
