// The game's own unlockables content: its categories and items, and a fresh start and a restart of
// the game over it.

#include "../economy/support/AppRun.h"

#include "core/application/GameManager.h"
#include "core/settings/ApplicationData.h"
#include "economy/CurrencyManager.h"
#include "gameplay/modules/GameplayScoreModule.h"
#include "gameplay/objects/InfinityGameplayObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Sprite.h"
#include "unlockables/ApplicationUnlockablesData.h"
#include "unlockables/Guid.h"
#include "unlockables/Unlockable.h"
#include "unlockables/UnlockablesManager.h"
#include "GameSetup.h"
#include "localization/LocalizationManager.h"

#include <gmock/gmock.h>
#include <set>

using namespace Fernix;
using namespace Fernix::Testing;
using ::testing::ElementsAre;
using Unlockables::ApplicationUnlockablesData;
using Unlockables::Unlockable;
using Unlockables::UnlockableRarity;
using Unlockables::UnlockablesManager;

namespace {

// Each test runs the game on its real content with a data folder of its own, so unlocks and
// choices saved by one test do not reach the next.
class ShippedContentTest : public ::testing::Test {
protected:
    void SetUp() override { run.StartAndReady(); }

    // Asked for again on each call instead of being held, so the helpers do not keep a reference
    // from before a restart.
    static const ApplicationUnlockablesData& Settings() { return *ApplicationUnlockablesData::Data(); }
    // Items in their authored order, which the tests rely on to find the default item at the
    // front. An index without a category throws std::out_of_range through at().
    static std::vector<Unlockable*> Category(std::size_t index) {
        std::vector<Unlockable*> items;
        for (const auto& entry : Settings().unlockableCategories.at(index).unlockables)
            items.push_back(entry.Get());
        return items;
    }
    // Item GUIDs first, then those of the categories. With both in one list the uniqueness check
    // also catches an item that shares its GUID with a category, and the fixed order lets two runs
    // be compared directly.
    static std::vector<std::string> AllGuids() {
        std::vector<std::string> guids;
        for (const auto& entry : Settings().allUnlockables)
            guids.push_back(entry->GUID());
        for (const auto& category : Settings().unlockableCategories)
            guids.push_back(category.GUID);
        return guids;
    }
    // The running game quits before the second one is built over the same data folder, so the new
    // run finds what the old one saved. The caller still has to call StartAndReady on the result.
    AppRun Restart() {
        run.host->Quit();
        return AppRun(data.Path(), content, &Skatepark::RegisterGameTypes);
    }

    Platform::Testing::TempFolder data;
    const std::filesystem::path content = FERNIX_CONTENT_DIR;
    // Members are initialised in the order of their declaration, so run has to stay below data and
    // content, which it uses here.
    AppRun run{data.Path(), content, &Skatepark::RegisterGameTypes};
};

} // namespace

TEST_F(ShippedContentTest, BoardsAndParksComeInEveryRarityWithTheFirstOfEachOwnedFromTheStart) {
    ASSERT_EQ(Settings().unlockableCategories.size(), 3u);
    // The tests address categories by position: 0 holds the boards, 1 the parks and 2 the scenery.
    // Reordering them in the content breaks these checks.
    const std::vector<Unlockable*> boards = Category(0);
    const std::vector<Unlockable*> parks = Category(1);
    EXPECT_GE(boards.size(), 6u);
    EXPECT_GE(parks.size(), 3u);
    // A set keeps each rarity once, so its size is the number of different rarities, however many
    // boards there are.
    std::set<UnlockableRarity> boardRarities;
    for (const Unlockable* board : boards)
        boardRarities.insert(board->rarity);
    EXPECT_EQ(boardRarities.size(), 3u) << "normal, rare and super-rare boards";
    for (const std::vector<Unlockable*>& category : {boards, parks}) {
        // Just the first item may be unlocked by default. The fresh-start test below counts on
        // this when it expects the front of both categories in use.
        EXPECT_TRUE(category.front()->unlockedByDefault) << category.front()->AssetName();
        for (std::size_t i = 1; i < category.size(); ++i)
            EXPECT_FALSE(category[i]->unlockedByDefault) << category[i]->AssetName();
    }
    const std::vector<Unlockable*> scenery = Category(2);
    ASSERT_GE(scenery.size(), 2u);
    for (const Unlockable* item : scenery) {
        // The type is compared by its registered name, so this text has to follow when the type is
        // registered under another one.
        EXPECT_EQ(item->Type().name, "Skatepark.PlacedUnlockable") << item->AssetName();
        EXPECT_FALSE(item->unlockedByDefault) << item->AssetName() << ": scenery is bought";
        EXPECT_NE(item->uiImage.Get(), nullptr) << item->AssetName();
    }
}

TEST_F(ShippedContentTest, EveryItemIsInTheGuidTableWithANameKeyAndAPriceInOneCurrency) {
    // Both sets are needed, as the check runs in two directions: an item of the table without a
    // category fails the first loop below, and a category's item missing from the table fails the
    // second. Order and repeated entries do not matter.
    std::set<const Unlockable*> categorised;
    for (std::size_t i = 0; i < Settings().unlockableCategories.size(); ++i)
        for (const Unlockable* item : Category(i))
            categorised.insert(item);
    std::set<const Unlockable*> table;
    for (const auto& entry : Settings().allUnlockables)
        table.insert(entry.Get());
    for (const Unlockable* item : table)
        EXPECT_TRUE(categorised.contains(item)) << item->AssetName() << " is on no page of the shop";
    for (const Unlockable* item : categorised)
        EXPECT_TRUE(table.contains(item)) << item->AssetName();

    for (const Unlockable* item : table) {
        EXPECT_FALSE(item->name.Key().empty()) << item->AssetName();
        // Items owned from the start need no price, so the rules below hold for the others only.
        if (item->unlockedByDefault) continue;
        // One criterion exactly, which also makes front() valid on the next line.
        ASSERT_EQ(item->unlockCriteria.size(), 1u) << item->AssetName();
        const Currency::Criteria& price = item->unlockCriteria.front();
        EXPECT_TRUE(price.type == Currency::CriteriaType::NormalCurrency ||
                    price.type == Currency::CriteriaType::PremiumCurrency)
            << item->AssetName();
        EXPECT_GT(price.amountRequired, 0) << item->AssetName();
    }
}

TEST_F(ShippedContentTest, GuidsAreValidUniqueAndTheSameInEveryRun) {
    const std::vector<std::string> guids = AllGuids();
    // A duplicate would be dropped by the set and make it smaller than the list.
    EXPECT_EQ(std::set<std::string>(guids.begin(), guids.end()).size(), guids.size());
    for (const std::string& guid : guids)
        EXPECT_TRUE(Unlockables::Guid::IsUsable(guid)) << guid;

    AppRun restart = Restart();
    restart.StartAndReady();
    EXPECT_EQ(AllGuids(), guids) << "an invalid authored GUID would be replaced by a new random one";
}

TEST_F(ShippedContentTest, AFreshStartUsesTheDefaultBoardAndParkAndARestartKeepsWhatWasChosen) {
    for (const Platform::LogLine& line : run.log.Lines())
        EXPECT_NE(line.level, Platform::LogLevel::Error) << line.text;
    EXPECT_NE(UnlockablesManager::Instance()->unlockSoundEffect, nullptr);
    // Three categories give two entries here, boards before parks: the scenery has no default item
    // and nothing of it has been chosen.
    EXPECT_THAT(UnlockablesManager::GetUnlockablesInUse(),
                ElementsAre(Category(0).front(), Category(1).front()));
    Unlockable& board = *Category(0).at(1);
    Unlockable& park = *Category(1).at(1);
    for (Unlockable* item : {&board, &park}) {
        // Unlock has to come first, since an item that is still locked is not put in use.
        item->Unlock();
        item->SetInUse();
    }
    // Kept as text so that the restarted game is compared by GUID and not by the addresses of
    // items from the first run.
    const std::string boardGuid = board.GUID();
    const std::string parkGuid = park.GUID();

    AppRun restart = Restart();
    restart.StartAndReady();
    const std::vector<Unlockable*> inUse = UnlockablesManager::GetUnlockablesInUse();
    ASSERT_EQ(inUse.size(), 2u);
    // An entry can be null when a saved GUID matches no item, so both are checked before they are
    // dereferenced.
    ASSERT_TRUE(inUse[0] && inUse[1]);
    EXPECT_EQ(inUse[0]->GUID(), boardGuid);
    EXPECT_EQ(inUse[1]->GUID(), parkGuid);
    EXPECT_TRUE(inUse[0]->Unlocked());
    // A board that was never unlocked has to stay locked, which shows that the restart brings back
    // the saved unlocks and not simply everything.
    EXPECT_FALSE(Category(0).at(2)->Unlocked());
}

TEST_F(ShippedContentTest, TheGameRunsOnTheEndlessGameplayObjectWithTheScoreModule) {
    using Core::GameplayModules::GameplayScoreModule;
    Core::GameplayObject& game = *Core::GameManager::GetGameplayObject();
    EXPECT_NE(dynamic_cast<Core::InfinityGameplayObject*>(&game), nullptr);
    const auto& modules = GameSettings::ApplicationData::Data()->gameplayObjectModules;
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_NE(dynamic_cast<GameplayScoreModule*>(modules.front().Get()), nullptr);

    // The payout is measured against the balance before the game: a score of 7 gains 7 coins, so
    // the end balance has to be coinsBefore + 7.
    const int coinsBefore = Currency::CurrencyManager::GetAmountOf(Currency::CurrencyType::Normal);
    game.CallStartGame();
    GameplayScoreModule::AddScore(7);
    game.CallGameOver();
    // Four seconds outlast the 3 s hold. Checked earlier, the high score and the gained coins
    // could still be waiting for the game-over work.
    run.host->RunSeconds(4.0); // the board's fall holds the game-over work for 3 s
    EXPECT_EQ(GameplayScoreModule::GetHighScore(), 7);
    EXPECT_EQ(game.CalculateGainedCoins(), 7);
    // The balance is read only after this call, which ends the round.
    game.StopAfterGameOver();
    EXPECT_EQ(Currency::CurrencyManager::GetAmountOf(Currency::CurrencyType::Normal), coinsBefore + 7)
        << "the coins of the game are paid";
}

TEST_F(ShippedContentTest, EveryItemAndCategoryIsNamedInEnglishGermanAndFrench) {
    using Localization::LocalizationManager;
    // The keys are gathered once and then looked up in each language, so a name missing from a
    // single language still fails.
    std::vector<std::string> keys;
    for (const auto& entry : Settings().allUnlockables)
        keys.push_back(entry->name.Key());
    for (const auto& category : Settings().unlockableCategories)
        keys.push_back(category.categoryname.Key());
    for (const Platform::SystemLanguage language :
         {Platform::SystemLanguage::English, Platform::SystemLanguage::German, Platform::SystemLanguage::French}) {
        LocalizationManager::SetCurrentLang(language);
        for (const std::string& key : keys) {
            const std::string text = LocalizationManager::GetLocalizedText(Localization::LocalizationKey(key));
            EXPECT_FALSE(text.empty()) << key;
            // A missing text can show up as a message instead of an empty string, so both forms
            // are ruled out.
            EXPECT_EQ(text.find("not found"), std::string::npos) << key << ": " << text;
        }
    }
}
