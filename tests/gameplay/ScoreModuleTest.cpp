// The score module: class-wide score and its change event, the high score in the save data.

#include "support/GameplayTest.h"

#include "core/serialization/SerializationComponent.h"
#include "gameplay/modules/GameplayScoreModule.h"

#include <gmock/gmock.h>

#include <climits>
#include <utility>
#include <vector>

using namespace Fernix;
using namespace Fernix::Testing;
using Core::GameplayModules::GameplayScoreModule;
using Serialization::SerializationComponent;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

// Plays games through the fixture and checks the class-wide score, the events it raises and the
// high score kept in the save data. The constructor listens once the base class has the
// application ready, and changes collects each event as a pair of change and new score.
// EndInGameOver runs the frame in which the high score is compared and recorded; StopAfterGameOver
// then takes the score back to 0.
class ScoreModuleTest : public ModulesTest {
protected:
    ScoreModuleTest() {
        GameplayScoreModule::OnScoreChange().Add(
            [this](int change, int score) { changes.emplace_back(change, score); });
    }
    void PlayGameWithScore(int score) {
        Game().CallStartGame();
        GameplayScoreModule::AddScore(score);
        EndInGameOver();
    }
    bool HighScoreStored() const {
        // Asks for the key, not the value, so a high score that was never recorded can be told
        // from a recorded one.
        return SerializationComponent::Data()->contains(GameplayScoreModule::HighScoreKey);
    }

    std::vector<std::pair<int, int>> changes;
};

} // namespace

TEST_F(ScoreModuleTest, AddingRaisesTheChangeAndTheNewScoreAndSumsStopAtTheEndsOfInt) {
    GameplayScoreModule::AddScore(5);
    GameplayScoreModule::AddScore(5);
    EXPECT_THAT(changes, ElementsAre(Pair(5, 5), Pair(5, 10)));
    EXPECT_EQ(GameplayScoreModule::Score(), 10);

    GameplayScoreModule::SetScore(INT_MAX);
    GameplayScoreModule::AddScore(1);
    EXPECT_EQ(GameplayScoreModule::Score(), INT_MAX);
    GameplayScoreModule::SetScore(INT_MIN);
    // INT_MIN - INT_MAX does not fit an int, so the reported change stops at INT_MIN just as the
    // score does.
    EXPECT_THAT(changes.back(), Pair(INT_MIN, INT_MIN));
}

TEST_F(ScoreModuleTest, TheHighScoreIsRecordedAtGameOverKeptAgainstALowerScoreAndSurvivesARestart) {
    EXPECT_FALSE(HighScoreStored());
    PlayGameWithScore(12);
    EXPECT_TRUE(HighScoreStored());
    EXPECT_EQ(GameplayScoreModule::GetHighScore(), 12);
    Game().StopAfterGameOver();
    EXPECT_EQ(GameplayScoreModule::Score(), 0);

    PlayGameWithScore(8);
    EXPECT_EQ(GameplayScoreModule::GetHighScore(), 12);

    Restart();
    EXPECT_EQ(GameplayScoreModule::GetHighScore(), 12);
    EXPECT_EQ(GameplayScoreModule::Score(), 0);
}

TEST_F(ScoreModuleTest, TheScoreCarriesOnAfterAReviveAndTheNextGameOverComparesAgain) {
    PlayGameWithScore(12);
    // The revive goes back to play without StopAfterGameOver, so the score is not reset and the
    // next game over compares 12 + 3 = 15.
    Game().CallRetry(Core::GameplayObject::GameState::Playing, 0.0f);
    EXPECT_EQ(GameplayScoreModule::Score(), 12);
    GameplayScoreModule::AddScore(3);
    EndInGameOver();
    EXPECT_EQ(GameplayScoreModule::GetHighScore(), 15);

    changes.clear();
    Game().StopAfterGameOver();
    EXPECT_THAT(changes, ElementsAre(Pair(-15, 0)));
}
