// The autoplay bot plays the shipped game from its first tap on: flawless it never falls, hopeless
// it fails the first jump, an unsure one plays game after game, and a seed gives the same game
// every time.

#include "support/ScenarioTest.h"

#include "economy/CurrencyManager.h"
#include "gameplay/modules/GameplayScoreModule.h"
#include "skatepark/autoplay/AutoplayBot.h"

#include <algorithm>
#include <numeric>

using namespace Skatepark;
using Fernix::Core::GameplayObject;
using Fernix::Core::GameplayModules::GameplayScoreModule;

namespace {

// The score of `jumps` landings in a row: 10 each, 15 from the tenth on.
int StreakScore(int jumps) {
    // The first nine landings fill the 10-point term and the rest go into the 15-point term. 12
    // jumps give 10 * 9 + 15 * 3 = 135. The max keeps the second term at 0 below ten jumps, where
    // it would otherwise turn negative: 4 jumps give 40.
    return 10 * std::min(jumps, 9) + 15 * std::max(0, jumps - 9);
}

// The log lines of the tricks of one bot game, under a seed.
std::vector<std::string> TrickLines(float accuracy, std::uint32_t seed, double seconds) {
    // One seed goes to both the run and the bot, so two calls with equal arguments start alike.
    Testing::SkateparkRun run(seed);
    AutoplayBot::Start(accuracy, seed);
    run.Seconds(seconds);
    std::vector<std::string> lines;
    // Only lines about swipes and trick results are kept, so other log output has no part in the
    // comparison.
    for (const auto& line : run.log.Lines())
        if (line.text.find("swipe") != std::string::npos || line.text.starts_with("Trick"))
            lines.push_back(line.text);
    return lines;
}

} // namespace

TEST(AutoplayScenarioTest, AFlawlessBotLandsEveryTrickAsTheyGrowLonger) {
    Testing::SkateparkRun run;
    AutoplayBot::Start(1.0f, 7);
    run.Seconds(150.0);
    // Read once after the run, so the score and streak are checked against the jumps really made.
    // With 41 jumps, for example, StreakScore expects 90 + 15 * 32 = 570.
    const int jumps = run.Controller().onJump;
    EXPECT_GT(jumps, 40);
    EXPECT_EQ(run.Game().GetGameState(), GameplayObject::GameState::Playing);
    // A miss sets this counter back to 0, so it can equal the jumps only if no streak was broken
    // on the way.
    EXPECT_EQ(run.Movement().amountOfSuccesses, jumps);
    EXPECT_EQ(GameplayScoreModule::Score(), StreakScore(jumps));
    EXPECT_FALSE(run.log.Contains("Trick failed"));
    EXPECT_FALSE(run.log.Contains("[Autoplay] missing"));
    EXPECT_GE(run.Controller().generatedSequence.swipes.size(), 3u) << "by now the tricks are long";
}

TEST(AutoplayScenarioTest, ABotThatAlwaysMissesFailsTheFirstJumpAndTheGameEnds) {
    Testing::SkateparkRun run;
    int gameOvers = 0;
    GameplayObject::OnGameOver().Add([&] { ++gameOvers; });
    AutoplayBot::Start(0.0f, 7);
    // Long enough for the ride to the first jump, the miss and the 3 s until the event, while a
    // second game over in that time would fail the count of one.
    run.Seconds(15.0);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(run.Controller().onJump, 0);
    EXPECT_EQ(GameplayScoreModule::Score(), 0);
    EXPECT_TRUE(run.log.Contains("[Autoplay] missing"));
    EXPECT_TRUE(run.log.Contains("Trick failed: game over"));
}

TEST(AutoplayScenarioTest, AnUnsureBotPlaysGameAfterGameAndEachEndedGamePaysItsScoreOnce) {
    Testing::SkateparkRun run;
    std::vector<int> gameOverScores;
    std::vector<int> paidScores;
    // The score is taken inside the handlers because it is back at 0 once a game has ended.
    GameplayObject::OnGameOver().Add([&] { gameOverScores.push_back(GameplayScoreModule::Score()); });
    GameplayObject::OnStopAfterGameOverWithMultiplier().Add([&](int multiplier) {
        EXPECT_EQ(multiplier, 1) << "the bot turns the bonus down";
        paidScores.push_back(GameplayScoreModule::Score());
    });
    AutoplayBot::Start(0.8f, 5);
    run.Seconds(200.0);
    // Stops the test on too few games; the max_element calls below dereference their result and
    // need filled vectors.
    ASSERT_GE(gameOverScores.size(), 4u);
    // The run may be cut off while the last dialog is still open: 5 game overs with 4 payments
    // pass, with 3 they fail.
    EXPECT_GE(paidScores.size() + 1, gameOverScores.size()) << "every game over but the last has been ended";
    EXPECT_EQ(paidScores,
              std::vector<int>(gameOverScores.begin(), gameOverScores.begin() + paidScores.size()));
    // With a multiplier of 1 the coins are the plain sum of the paid scores.
    EXPECT_EQ(Fernix::Currency::CurrencyManager::GetAmountOf(Fernix::Currency::CurrencyType::Normal),
              std::accumulate(paidScores.begin(), paidScores.end(), 0));
    // Taken over all game overs, since the high score also counts a last game that has not been
    // paid yet.
    EXPECT_EQ(GameplayScoreModule::GetHighScore(),
              *std::max_element(gameOverScores.begin(), gameOverScores.end()));
    EXPECT_GT(*std::max_element(paidScores.begin(), paidScores.end()), 0) << "some game scored";
}

TEST(AutoplayScenarioTest, ASeedPlaysTheSameGameEveryTime) {
    const std::vector<std::string> first = TrickLines(0.9f, 11, 60.0);
    // Guards the comparison below, which two empty lists would pass.
    EXPECT_GT(first.size(), 10u);
    EXPECT_EQ(TrickLines(0.9f, 11, 60.0), first);
    EXPECT_NE(TrickLines(0.9f, 12, 60.0), first);
}

TEST(AutoplayScenarioTest, AnAccuracyOutsideZeroToOneIsRefused) {
    Testing::SkateparkRun run;
    EXPECT_THROW(AutoplayBot::Start(1.5f, 0), std::invalid_argument);
    EXPECT_THROW(AutoplayBot::Start(-0.1f, 0), std::invalid_argument);
    // A refused start must leave no bot playing.
    EXPECT_FALSE(AutoplayBot::Playing());
}
