// The difficulty of the next trick: the curve over the jumps of the game, the one-in-three bonus,
// the bounds of the table, and rounding half to even.

#include "support/BoardFixture.h"

#include "platform/curves/AnimationCurve.h"

#include <gmock/gmock.h>

#include <set>

using namespace Skatepark;
using Fernix::Platform::AnimationCurve;
using ::testing::ElementsAreArray;

namespace {

// Works on the real random draw, so the tests compare the set of possible results or a frequency,
// never a single draw.
class DifficultyTest : public Testing::BoardFixture {
protected:
    // Every difficulty that 600 draws give.
    std::set<int> Draws() {
        // A set drops repeats and sorts, which lets the tests compare in ascending order. With a
        // bonus chance of one third, missing either outcome in 600 draws is practically
        // impossible.
        std::set<int> seen;
        for (int i = 0; i < 600; ++i)
            seen.insert(controller->CalculateDifficulty());
        return seen;
    }
};

struct DifficultyCase {
    const char* name;
    float curveValue; // a flat curve: the same factor at every progress
    // The length of the longest trick put in the table, and so the upper bound of the draw.
    int longest;
    std::set<int> expected;
};

class DifficultyCases : public DifficultyTest, public ::testing::WithParamInterface<DifficultyCase> {};

} // namespace

// base = 4 x curve; the bonus adds 1; the result is clamped to [1, longest] and rounded half to even.
INSTANTIATE_TEST_SUITE_P(
    Curves, DifficultyCases,
    ::testing::Values(DifficultyCase{"ZeroClampsToOne", 0.0f, 5, {1}},
                      DifficultyCase{"OneAndAHalfAndTwoAndAHalfBothRoundToTwo", 0.375f, 5, {2}},
                      DifficultyCase{"TwoAndAHalfToTwoOrThreeAndAHalfToFour", 0.625f, 5, {2, 4}},
                      DifficultyCase{"ThreeAndAHalfAndFourAndAHalfBothRoundToFour", 0.875f, 5, {4}},
                      DifficultyCase{"FullCurveGivesFourOrFive", 1.0f, 5, {4, 5}},
                      DifficultyCase{"NeverAboveTheLongestTrick", 1.0f, 3, {3}},
                      DifficultyCase{"ACurveAboveOneIsHeldToOne", 2.0f, 5, {4, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// The table has to be filled first, as the upper bound comes from it. With 0.625 the base is 2.5,
// which rounds to 2, and the bonus makes 3.5, which rounds to 4. With 2.0 the factor is held to 1,
// giving 4 or 5; otherwise a base of 8 would be cut to 5 on every draw.
TEST_P(DifficultyCases, DrawsOnlyTheseLengths) {
    Table(GetParam().longest);
    controller->difficultyCurve = AnimationCurve::Constant(0.0f, 1.0f, GetParam().curveValue);
    EXPECT_THAT(Draws(), ElementsAreArray(GetParam().expected));
}

TEST_F(DifficultyTest, ProgressFollowsTheJumpsAndStopsAtTheLimit) {
    Table(5);
    // A straight line from 0 to 1 makes the factor equal to the progress, onJump divided by the
    // limit. 4 of 8 jumps gives 0.5, a base of 2, and 3 with the bonus.
    controller->difficultyCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    controller->onJumpLimitReached = 8;
    controller->onJump = 0;
    EXPECT_THAT(Draws(), ElementsAreArray({1}));
    controller->onJump = 4; // progress 0.5: base 2
    EXPECT_THAT(Draws(), ElementsAreArray({2, 3}));
    controller->onJump = 80; // beyond the limit: progress stays 1
    EXPECT_THAT(Draws(), ElementsAreArray({4, 5}));
    controller->onJump = -3; // below 0 counts as 0
    EXPECT_THAT(Draws(), ElementsAreArray({1}));
}

TEST_F(DifficultyTest, TheBonusComesAboutOneTimeInThree) {
    Table(5);
    // The base is 2, so a result of 3 can only come from the bonus. Over 3000 draws the standard
    // deviation of the share is about 0.009, which makes the 0.04 margin more than four times as
    // wide.
    controller->difficultyCurve = AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    int bonus = 0;
    for (int i = 0; i < 3000; ++i)
        bonus += controller->CalculateDifficulty() == 3 ? 1 : 0;
    EXPECT_NEAR(bonus / 3000.0, 1.0 / 3.0, 0.04);
}

// The limit is the divisor of the progress, so 0 must throw before a length is drawn.
TEST_F(DifficultyTest, ALimitOfNoJumpsIsRefused) {
    Table(2);
    controller->onJumpLimitReached = 0;
    EXPECT_THROW(controller->CalculateDifficulty(), std::invalid_argument);
}

TEST_F(DifficultyTest, TheLongestTrickOfTheTable) {
    // An empty table gives 0 and does not throw.
    EXPECT_EQ(controller->GetHighestSwipesPossible(), 0);
    Table(4, 1);
    EXPECT_EQ(controller->GetHighestSwipesPossible(), 4);
}

TEST_F(DifficultyTest, AGeneratedTrickHasADrawnLengthAndEveryTrickOfItComesUp) {
    Table(5);
    controller->difficultyCurve = AnimationCurve::Constant(0.0f, 1.0f, 0.25f); // lengths 1 and 2
    std::set<std::string> names;
    // The rarest names need the bonus and then one of two tricks, about one draw in six, so 200
    // rounds are ample to see all four.
    for (int i = 0; i < 200; ++i) {
        controller->GenerateTrick();
        EXPECT_LE(controller->generatedSequence.swipes.size(), 2u);
        names.insert(controller->generatedSequence.trickName);
    }
    EXPECT_THAT(names, ElementsAreArray({"Trick 1.0", "Trick 1.1", "Trick 2.0", "Trick 2.1"}));
}

TEST_F(DifficultyTest, WithoutATrickOfTheDrawnLengthTheCurrentTrickStays) {
    // The table holds nothing but a five-swipe trick while the drawn length is 1. Finding no
    // match, GenerateTrick must leave the old trick untouched, name included.
    controller->sequences = {{"Long", std::vector<SwipeDirection>(5, SwipeDirection::left)}};
    controller->difficultyCurve = AnimationCurve::Constant(0.0f, 1.0f, 0.0f); // always 1
    controller->generatedSequence = {"Before", {SwipeDirection::down}};
    controller->GenerateTrick();
    EXPECT_EQ(controller->generatedSequence.trickName, "Before");
}
