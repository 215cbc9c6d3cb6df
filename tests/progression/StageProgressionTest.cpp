// The stage counter: where a stage lies in the simple and the multi-level form, the advance after
// each game up to the last stage (or beyond it), the level activated at start-up and after every
// game, and level lists it cannot use.

#include "support/StageGame.h"

#include "platform/objects/Asset.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace Fernix;
using namespace Fernix::Testing;
using StageProgressionComponent::LevelEntry;
using StageProgressionComponent::WorldEntry;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct Place {
    int stage;
    int world;
    int relative;
    float progress;
    std::string level;
    std::string nextLevel; // empty: none
};

// Turns a missing level into an empty name, so the tables can state "no level" as a plain string.
std::string NameOf(const Unlockables::Unlockable* level) {
    return level ? level->Name() : std::string();
}

// Counts lines whose whole text matches, so a test can demand that an error was logged exactly
// once.
int CountOf(const Platform::LogCapture& log, const std::string& text) {
    return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                          [&](const auto& line) { return line.text == text; }));
}

// savedStage refers to the live counter: each row writes it and the getters must derive everything
// else from it. Stage 7 gives world 7 / 4 = 1, starter 4, relative level 3 and progress 3 / 4 =
// 0.75. The factor 4 is fixed here, so the helper only suits a world size of 4.
void ExpectPlaces(const std::vector<Place>& places, int& savedStage) {
    using Stages = StageProgressionComponent::StageProgressionComponent;
    for (const Place& place : places) {
        savedStage = place.stage;
        SCOPED_TRACE("stage " + std::to_string(place.stage));
        EXPECT_EQ(Stages::GetLevelCount(), place.stage);
        EXPECT_EQ(Stages::GetWorldIndex(), place.world);
        EXPECT_EQ(Stages::GetWorldStarter(), place.world * 4);
        EXPECT_EQ(Stages::GetRelativeLevel(), place.relative);
        EXPECT_FLOAT_EQ(Stages::GetWorldProgress(), place.progress);
        EXPECT_EQ(NameOf(Stages::GetLevel()), place.level);
        EXPECT_EQ(NameOf(Stages::GetNextLevel()), place.nextLevel);
    }
}

} // namespace

TEST_F(StageGame, TheSimpleFormPlaysEachLevelForAWorldOfFourStages) {
    Start();
    EXPECT_EQ(Stages::GetWorldSize(), 4);
    // Three levels of four stages each.
    EXPECT_EQ(Stages::GetMaxLevel(), 12);
    // Stage 8 lies in world 2, so its next level would belong to world 3, which does not exist:
    // the name is empty and the error checked below is logged. The world index itself is not
    // capped, as stage 40 shows with 40 / 4 = 10.
    ExpectPlaces({{0, 0, 0, 0.0f, "Meadow", "Desert"},
                  {1, 0, 1, 0.25f, "Meadow", "Desert"},
                  {3, 0, 3, 0.75f, "Meadow", "Desert"},
                  {4, 1, 0, 0.0f, "Desert", "Glacier"},
                  {7, 1, 3, 0.75f, "Desert", "Glacier"},
                  {8, 2, 0, 0.0f, "Glacier", ""},
                  {11, 2, 3, 0.75f, "Glacier", ""},
                  // Where the counter stops, one past the last stage: the last level stays.
                  {12, 3, 0, 0.0f, "Glacier", ""},
                  {40, 10, 0, 0.0f, "Glacier", ""}},
                 SavedStage());
    EXPECT_TRUE(run.log.Contains(Platform::LogLevel::Error,
                                 "Cannot load next level. Return null. | There is no world 3; the stage "
                                 "progression has 3"));
}

TEST_F(StageGame, TheMultiLevelFormPlaysTheLevelsOfAWorldInTurn) {
    // The form and its worlds are set before Start(), so the start-up activation already works
    // with the complete lists.
    Settings().multipleLevelsPerWorld = true;
    Settings().levelsPerWorld = 4;
    for (int world = 0; world < 3; ++world) {
        WorldEntry& entry = Settings().worldEntries.emplace_back();
        for (int level = 0; level < 4; ++level) {
            auto* unlockable = Platform::Asset::Create<RecordingUnlockable>();
            // The name holds the position, W1L3 being the fourth level of the second world, so a
            // wrong index shows at once in a failure.
            unlockable->SetName("W" + std::to_string(world) + "L" + std::to_string(level));
            entry.levelsInWorld.push_back(LevelEntry{unlockable});
        }
    }
    Start();
    EXPECT_EQ(Stages::GetMaxLevel(), 12);
    // The next level here is the one at the same place in the next world, not the one of the next
    // stage: stage 5 is W1L1 and its next level is W2L1, although stage 6 plays W1L2.
    ExpectPlaces({{0, 0, 0, 0.0f, "W0L0", "W1L0"},
                  {5, 1, 1, 0.25f, "W1L1", "W2L1"},
                  {7, 1, 3, 0.75f, "W1L3", "W2L3"},
                  {11, 2, 3, 0.75f, "W2L3", ""},
                  {12, 3, 0, 0.0f, "W2L3", ""}},
                 SavedStage());
}

TEST_F(StageGame, TheFirstLevelIsActivatedWhenTheGameIsReady) {
    // Calls StartAndReady directly to see the start-up entry; the tests that go through Start()
    // expect a journal without it.
    run.StartAndReady();
    EXPECT_THAT(journal, ElementsAre("Meadow.OnActivate"));
}

TEST_F(StageGame, EachGameAdvancesTheStageAndActivatesItsLevelAMomentLater) {
    Start();
    Core::GameplayObject& game = *Core::GameManager::GetGameplayObject();
    game.CallStartGame();
    game.CallGameOver(Core::GameplayObject::GameState::GameOver, 0.0f);
    run.host->RunFrames(2);
    // Stage 3 is the last of world 0, so the advance to 4 crosses into world 1 and the activated
    // level changes to Desert. It is set before the game is stopped, because stopping is what
    // moves the counter, without waiting for a frame.
    SavedStage() = 3;
    game.StopAfterGameOver();
    EXPECT_EQ(SavedStage(), 4);
    EXPECT_THAT(journal, IsEmpty()) << "the level follows 0.1 s later";
    run.host->RunSeconds(0.2);
    EXPECT_THAT(journal, ElementsAre("Desert.OnActivate"));
}

TEST_F(StageGame, TheStageStopsAtTheLastStageUnlessItIsToldToGoOn) {
    struct Case {
        bool stopAtLimit;
        int stageAfterFourteenGames;
    };
    for (const Case& c : {Case{true, 12}, Case{false, 14}}) {
        SCOPED_TRACE(c.stopAtLimit ? "stops" : "goes on");
        // A folder of its own gives each case a counter that starts at 0 instead of the one the
        // previous case saved.
        Platform::Testing::TempFolder folder;
        journal.clear();
        AppRun game(folder.Path(), kContent, &RegisterStageGameTypes);
        // Setting this flag to true is what holds the counter at 12; with false it runs on to 14.
        Settings().continueCountAfterGoingOverLimit = c.stopAtLimit;
        game.StartAndReady();
        std::vector<std::string> activated;
        for (int round = 0; round < 14; ++round) {
            // Clearing before each round also drops the start-up activation, so only the levels
            // that follow a game are collected.
            journal.clear();
            PlayAGameIn(game);
            activated.insert(activated.end(), journal.begin(), journal.end());
        }
        EXPECT_EQ(SavedStage(), c.stageAfterFourteenGames);
        // Game n activates the level of stage n: games 1 to 3 stay in Meadow, 4 to 7 play Desert,
        // and 8 to 14 Glacier, the last level staying on beyond its world. Each resize only fills
        // the new places, so 3, 7 and 14 are running totals.
        std::vector<std::string> expected(3, "Meadow.OnActivate");
        expected.resize(7, "Desert.OnActivate");
        expected.resize(14, "Glacier.OnActivate");
        EXPECT_EQ(activated, expected);
    }
}

TEST_F(StageGame, WithoutTheAutomaticAdvanceTheSameLevelIsActivatedAfterEveryGame) {
    Settings().automaticallyIncrementLevels = false;
    Start();
    // Stage 5 lies in world 1, hence Desert. The activation follows each game even though neither
    // the stage nor the level has changed.
    SavedStage() = 5;
    for (int round = 0; round < 3; ++round)
        PlayAGame();
    EXPECT_EQ(SavedStage(), 5);
    EXPECT_THAT(journal, ElementsAre("Desert.OnActivate", "Desert.OnActivate", "Desert.OnActivate"));
}

TEST_F(StageGame, UnusableLevelListsAreReportedOnceAndNoLevelIsActivated) {
    using Settings_t = StageProgressionComponent::ApplicationStageProgressionData;
    struct Case {
        std::string name;
        void (*spoil)(Settings_t&);
        std::string error;
    };
    // The "no worlds" row only switches the form: the world list is still empty, so it meets the
    // same error as an empty simple list.
    const std::vector<Case> cases{
        {"no levels", [](Settings_t& s) { s.regularLevelEntries.clear(); },
         "The stage progression lists no levels"},
        {"a world size of 0", [](Settings_t& s) { s.levelRepeat = 0; },
         "The stage progression's world size is 0; it must be at least 1"},
        {"a negative world size", [](Settings_t& s) { s.levelRepeat = -2; },
         "The stage progression's world size is -2; it must be at least 1"},
        {"no worlds", [](Settings_t& s) { s.multipleLevelsPerWorld = true; },
         "The stage progression lists no levels"},
        {"a world shorter than its size",
         [](Settings_t& s) {
             s.multipleLevelsPerWorld = true;
             // The first world has the full four entries, so the check gets past it and must name
             // world 1, counted from 0, as the short one. The entries hold no level, since only
             // their number matters here.
             s.worldEntries.push_back(WorldEntry{{LevelEntry{}, LevelEntry{}, LevelEntry{}, LevelEntry{}}});
             s.worldEntries.push_back(WorldEntry{{LevelEntry{}, LevelEntry{}}});
         },
         "World 1 of the stage progression lists 2 levels, fewer than the world size 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Testing::TempFolder folder;
        journal.clear();
        AppRun game(folder.Path(), kContent, &RegisterStageGameTypes);
        // The settings exist once the run is constructed and must be spoiled before it starts, or
        // the start-up activation would use the good lists.
        c.spoil(Settings());
        game.StartAndReady();
        // The start and both games each call for a level, so an error logged on every attempt
        // would be counted three times.
        for (int round = 0; round < 2; ++round)
            PlayAGameIn(game, 1.0);
        EXPECT_EQ(CountOf(game.log, c.error), 1);
        EXPECT_EQ(Stages::GetLevel(), nullptr);
        EXPECT_THAT(journal, IsEmpty());
    }
}

TEST_F(StageGame, ANegativeSavedStageIsReportedAndNoLevelIsActivatedAtStartUp) {
    Start();
    SavedStage() = -3;
    // Quitting after the write lets the second run on the same folder load -3 as its saved stage.
    run.host->Quit();
    // Empties the journal of the first run, so that the final check speaks only of the restart.
    journal.clear();

    AppRun restart(data.Path(), kContent, &RegisterStageGameTypes);
    restart.StartAndReady();
    EXPECT_TRUE(restart.log.Contains(Platform::LogLevel::Error, "The saved stage -3 is negative"));
    EXPECT_THAT(journal, IsEmpty());
}
