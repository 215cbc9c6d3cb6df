// The stage module: progress clamped to [0, 1], completion at 1, the stage count in the save data.

#include "support/GameplayTest.h"

#include "gameplay/modules/GameplayStageModule.h"

#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>
#include <vector>

using namespace Fernix;
using namespace Fernix::Testing;
using Core::GameplayStageModule;
using State = Core::GameplayObject::GameState;
using ::testing::ElementsAre;

namespace {

// Writes the stage module's class-wide progress and checks what follows for the game and the save
// data. A write is clamped first, and a stored 1 ends the game as Succeeded; the stage count rises
// later, in the frame that does the game-over work. The fixture listens to the progress event
// after the application is ready and keeps the values in order.
class StageModuleTest : public ModulesTest {
protected:
    StageModuleTest() {
        GameplayStageModule::GetProgressEvent().Add([this](float value) { progressEvents.push_back(value); });
    }
    std::vector<float> progressEvents;
};

} // namespace

TEST_F(StageModuleTest, ProgressIsClampedAndOnlyExactlyOneCompletesTheStage) {
    struct Case {
        float written;
        float stored;
        State state;
    };
    const Case cases[] = {
        {-0.2f, 0.0f, State::Playing},  {0.5f, 0.5f, State::Playing},   {0.999f, 0.999f, State::Playing},
        {1.4f, 1.0f, State::Succeeded}, {1.0f, 1.0f, State::Succeeded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        Game().CallStartGame();
        // Starting a game raises progress events of its own; they are dropped so that only the
        // event of the write below is compared.
        progressEvents.clear();
        GameplayStageModule::SetProgress(c.written);
        EXPECT_EQ(GameplayStageModule::Progress(), c.stored);
        // The event carries the stored value, not the written one: 1.4 is reported as 1.
        EXPECT_THAT(progressEvents, ElementsAre(c.stored));
        EXPECT_EQ(Game().GetGameState(), c.state);
        EndInGameOver();
        Game().StopAfterGameOver();
    }
}

TEST_F(StageModuleTest, ACompletedStageRaisesTheStageCountOnlyAtItsSucceededGameOver) {
    EXPECT_EQ(GameplayStageModule::GetStageCount(), 1);
    Game().CallStartGame();
    GameplayStageModule::SetProgress(1.4f);
    EXPECT_EQ(GameplayStageModule::GetStageCount(), 1) << "the game-over work has not run yet";
    Frames(1);
    EXPECT_EQ(GameplayStageModule::GetStageCount(), 2);

    Game().StopAfterGameOver();
    Game().CallStartGame();
    // Progress never reached 1 in this game, so the same game-over work leaves the count alone.
    EndInGameOver();
    EXPECT_EQ(GameplayStageModule::GetStageCount(), 2) << "a failed game keeps the stage";
    Restart();
    EXPECT_EQ(GameplayStageModule::GetStageCount(), 2);
}

TEST_F(StageModuleTest, EveryStartBeginsTheStageAtZero) {
    Game().CallStartGame();
    GameplayStageModule::SetProgress(0.5f);
    EndInGameOver();
    Game().StopAfterGameOver();
    progressEvents.clear();

    Game().CallStartGame();
    EXPECT_EQ(GameplayStageModule::Progress(), 0.0f);
    // Both events come from this one start, as the list was cleared after the previous game had
    // been stopped.
    EXPECT_THAT(progressEvents, ElementsAre(0.0f, 0.0f));
}

TEST_F(StageModuleTest, ProgressThatIsNotANumberIsRefused) {
    GameplayStageModule::SetProgress(0.25f);
    progressEvents.clear();
    // NaN compares false with both bounds, so a plain clamp to [0, 1] would let it through. The
    // old 0.25 must stay, and it differs from both bounds, so a refused write that still stored 0
    // or 1 would show.
    EXPECT_THROW(GameplayStageModule::SetProgress(std::nanf("")), std::invalid_argument);
    EXPECT_EQ(GameplayStageModule::Progress(), 0.25f);
    EXPECT_TRUE(progressEvents.empty());
}
