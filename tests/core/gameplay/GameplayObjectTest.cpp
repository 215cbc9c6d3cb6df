// The game state machine: declaring game over and the delayed game-over work, the before-game-over
// chain, revive and stop, on the game manager's gameplay object in a running headless application.

#include "../support/CoreTest.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/loop/Time.h"

#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>

using namespace Fernix;
using namespace Fernix::Testing;
using Core::GameManager;
using Core::GameplayObject;
using State = Core::GameplayObject::GameState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A chain step bound to an object, so that two of its callbacks compare equal.
struct Step {
    Journal* events = nullptr;
    std::string name;
    bool continues = true;
    // Filled only when continues is false: the test calls it later to let the rest of the chain
    // run.
    std::optional<Callback<>> held;

    // Records the name first, then either calls next on the spot, so later entries run nested
    // inside this call, or keeps next and returns with the chain still open.
    void Run(Callback<> next) {
        events->push_back(name);
        if (continues)
            next();
        else
            held = next;
    }
    // The callback points at this very object, so a step must stay at its address and outlive its
    // place in the chain. Calling this again on the same step gives an equal callback, which is
    // how a test removes an entry it appended.
    GameplayObject::BeforeGameOverMethod Method() { return {this, &Step::Run}; }
};

class GameplayObjectTest : public CoreTest {
protected:
    // Brings the application up to a live game before subscribing, so the journal holds nothing
    // raised during startup. The events are reached through the class, not through the game
    // pointer.
    GameplayObjectTest() {
        StartHost("app");
        while (!GameManager::GameAlive())
            host->RunFrame();
        game = GameManager::GetGameplayObject();
        Note(GameplayObject::OnPlay(), "play");
        Note(GameplayObject::OnBeforeGameOver(), "before");
        Note(GameplayObject::OnGameOver(), "over");
        Note(GameplayObject::OnRetryAfterGameOver(), "retry");
        Note(GameplayObject::OnStopAfterGameOver(), "stop");
        // This event carries an int and so does not fit Note; the number goes into the entry, as
        // in "multiplier 3".
        GameplayObject::OnStopAfterGameOverWithMultiplier().Add(
            [this](int multiplier) { events.push_back("multiplier " + std::to_string(multiplier)); });
    }

    void Note(Platform::Event<>& event, std::string name) {
        // The name is captured by value because the handler runs long after Note has returned.
        event.Add([this, name] { events.push_back(name); });
    }
    // Steps write into the same journal as the event handlers, so one ElementsAre can check the
    // order of chain entries and events together.
    Step MakeStep(std::string name, bool continues = true) {
        return Step{&events, std::move(name), continues, {}};
    }
    // Picks the chain's own lines out of the whole captured log, in log order.
    std::vector<std::string> GettingLines() const {
        std::vector<std::string> lines;
        for (const Platform::LogLine& line : log.Lines())
            if (line.text.starts_with("Getting")) lines.push_back(line.text);
        return lines;
    }
    // A game played and declared over, its game-over work done.
    void PlayToGameOver() {
        // The frame is needed because CallGameOver only schedules the work. Clearing last leaves
        // the caller with just the events of what it does next.
        game->CallStartGame();
        game->CallGameOver();
        host->RunFrame();
        events.clear();
    }

    GameplayObject* game = nullptr;
    Journal events;
};

} // namespace

TEST_F(GameplayObjectTest, AGameStartsFromAnyGameplayObjectOnTheRunningOne) {
    EXPECT_EQ(game->GetGameState(), State::Stopped);
    GameplayObject* other = Platform::Asset::Create<GameplayObject>();
    // The call goes to an object that is not the running one: the running one changes state and
    // the other stays Stopped.
    other->CallStartGame();
    EXPECT_EQ(game->GetGameState(), State::Playing);
    EXPECT_EQ(other->GetGameState(), State::Stopped);
    EXPECT_TRUE(GameplayObject::IsPlaying());
    EXPECT_THAT(events, ElementsAre("play"));
}

TEST_F(GameplayObjectTest, DeclaringGameOverTwiceInOneFrameRunsTheGameOverWorkOnceInTheNextUpdate) {
    Step step = MakeStep("chain");
    // Index -1 appends at the end of the chain.
    game->AppendBeforeGameOverMethod(step.Method(), -1);
    game->CallStartGame();
    events.clear();

    game->CallGameOver();
    game->CallGameOver();
    EXPECT_EQ(game->GetGameState(), State::GameOver);
    EXPECT_TRUE(game->GetGameOver());
    EXPECT_TRUE(GameplayObject::IsPlaying()) << "play goes on until the game-over work begins";
    EXPECT_THAT(events, IsEmpty());

    host->RunFrame();
    EXPECT_THAT(events, ElementsAre("before", "chain", "over"));
    EXPECT_FALSE(GameplayObject::IsPlaying());
    // A second scheduled run would show up in these extra frames as a repeated "before", "chain",
    // "over".
    host->RunFrames(3);
    EXPECT_THAT(events, ElementsAre("before", "chain", "over"));
}

TEST_F(GameplayObjectTest, TheChainRunsItsEntriesInOrderAndLogsEachStepAfterTheFirst) {
    struct Case {
        int entries;
        std::vector<std::string> events;
        std::vector<std::string> gettingLines;
    };
    // Each entry after the first logs its index: with three entries a logs nothing, b logs
    // "Getting : 1" and c logs "Getting : 2".
    const Case cases[] = {
        {0, {"before", "over"}, {}},
        {1, {"before", "a", "over"}, {}},
        {2, {"before", "a", "b", "over"}, {"Getting : 1"}},
        {3, {"before", "a", "b", "c", "over"}, {"Getting : 1", "Getting : 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        // All three steps are in the vector before any callback is taken, and it does not grow
        // afterwards, so the addresses inside the callbacks stay valid.
        std::vector<Step> steps{MakeStep("a"), MakeStep("b"), MakeStep("c")};
        for (int i = 0; i < c.entries; ++i)
            game->AppendBeforeGameOverMethod(steps[i].Method(), -1);
        game->CallStartGame();
        events.clear();
        // GettingLines reads the entire log, so lines of the previous case must go before this one
        // is counted.
        log.Clear();

        game->CallGameOver();
        host->RunFrame();
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(GettingLines(), c.gettingLines);

        // Removes all three steps even when fewer were appended, so removing an entry that is not
        // in the chain has to be harmless.
        for (Step& step : steps)
            game->RemoveBeforeGameOverMethod(step.Method());
        ASSERT_THAT(game->BeforeGameOverMethods(), IsEmpty());
        // Takes the state back to Stopped before the next case starts a game.
        game->StopAfterGameOver();
    }
}

TEST_F(GameplayObjectTest, AnEntryHoldsTheChainUntilItContinuesAndOneThatNeverDoesStopsIt) {
    Step waiting = MakeStep("waiting", false);
    Step last = MakeStep("last");
    game->AppendBeforeGameOverMethod(waiting.Method(), -1);
    game->AppendBeforeGameOverMethod(last.Method(), -1);
    game->CallStartGame();
    events.clear();
    game->CallGameOver();
    // Five frames show that the chain neither times out nor skips the waiting entry; the call to
    // held further down then runs "last" and "over" without another frame.
    host->RunFrames(5);
    EXPECT_THAT(events, ElementsAre("before", "waiting"));

    (*waiting.held)();
    EXPECT_THAT(events, ElementsAre("before", "waiting", "last", "over"));
}

TEST_F(GameplayObjectTest, AppendingRefusesDuplicatesInsertsAtAnIndexAndRejectsBadArguments) {
    Step first = MakeStep("first");
    Step second = MakeStep("second");
    Step third = MakeStep("third");
    game->AppendBeforeGameOverMethod(first.Method(), -1);
    game->AppendBeforeGameOverMethod(first.Method(), -1);
    // A duplicate is ignored whatever the index: first neither moves nor appears twice.
    game->AppendBeforeGameOverMethod(first.Method(), 0);
    game->AppendBeforeGameOverMethod(second.Method(), 0);
    EXPECT_THAT(game->BeforeGameOverMethods(), ElementsAre(second.Method(), first.Method()));

    // With two entries the valid indexes are -1 to 2. Index 3 lies past the end and -2 below the
    // append marker, while 2 equals the size and adds third at the end.
    EXPECT_THROW(game->AppendBeforeGameOverMethod(third.Method(), 3), std::out_of_range);
    EXPECT_THROW(game->AppendBeforeGameOverMethod(third.Method(), -2), std::out_of_range);
    EXPECT_THROW(game->AppendBeforeGameOverMethod(nullptr, -1), std::invalid_argument);
    EXPECT_THAT(game->BeforeGameOverMethods(), ElementsAre(second.Method(), first.Method()));
    game->AppendBeforeGameOverMethod(third.Method(), 2);
    EXPECT_THAT(game->BeforeGameOverMethods(), ElementsAre(second.Method(), first.Method(), third.Method()));

    game->CallStartGame();
    events.clear();
    game->CallGameOver();
    host->RunFrame();
    EXPECT_THAT(events, ElementsAre("before", "second", "first", "third", "over"));
}

TEST_F(GameplayObjectTest, TheGameOverWorkWaitsForItsDelayOnRealTimeAndEndsInTheChosenState) {
    game->CallStartGame();
    events.clear();
    // With scaled time standing still, only a delay measured in real time can run out.
    Platform::Time::SetTimeScale(0.0f);
    game->CallGameOver(State::Succeeded, 0.5f);
    EXPECT_EQ(game->GetGameState(), State::Succeeded);
    // 0.45 s is short of the 0.5 s delay; the further 0.1 s makes 0.55 s and passes it. The state,
    // in contrast, is Succeeded straight after the call.
    host->RunSeconds(0.45);
    EXPECT_THAT(events, IsEmpty());
    host->RunSeconds(0.1);
    EXPECT_THAT(events, ElementsAre("before", "over"));
    EXPECT_EQ(game->GetGameState(), State::Succeeded);
}

TEST_F(GameplayObjectTest, DeclaringGameOverWithABadStateOrDelayRaisesAndChangesNothing) {
    game->CallStartGame();
    // Playing is not a state a game can end in, and a delay may not be negative. Both calls throw
    // before the state changes or work is scheduled, so the next frame adds nothing to "play".
    EXPECT_THROW(game->CallGameOver(State::Playing, 0.0f), std::invalid_argument);
    EXPECT_THROW(game->CallGameOver(State::GameOver, -1.0f), std::invalid_argument);
    EXPECT_EQ(game->GetGameState(), State::Playing);
    host->RunFrame();
    EXPECT_THAT(events, ElementsAre("play"));
}

TEST_F(GameplayObjectTest, ARetryActsAtOnceButOnlyWhenTheGameIsOver) {
    game->CallStartGame();
    events.clear();
    // During play the retry is ignored: no event is raised.
    game->CallRetry(State::Playing, 5.0f);
    EXPECT_THAT(events, IsEmpty());

    PlayToGameOver();
    // The 5 second delay is not waited for: the event and the new state are checked without
    // running a frame.
    game->CallRetry(State::Playing, 5.0f);
    EXPECT_THAT(events, ElementsAre("retry"));
    EXPECT_EQ(game->GetGameState(), State::Playing);
    EXPECT_TRUE(GameplayObject::IsPlaying());
}

TEST_F(GameplayObjectTest, StoppingAfterGameOverRaisesTheMultiplierFirstAndOnlyWhenTheGameIsOver) {
    game->CallStartGame();
    events.clear();
    game->StopAfterGameOver();
    EXPECT_THAT(events, IsEmpty());

    PlayToGameOver();
    // Called without an argument, the multiplier is 1.
    game->StopAfterGameOver();
    EXPECT_THAT(events, ElementsAre("multiplier 1", "stop"));
    EXPECT_EQ(game->GetGameState(), State::Stopped);

    PlayToGameOver();
    game->StopAfterGameOver(3);
    EXPECT_THAT(events, ElementsAre("multiplier 3", "stop"));
}

TEST_F(GameplayObjectTest, CallStopSetsTheStateAndEndsTheGameOnlyForAGameOverState) {
    game->CallStartGame();
    events.clear();
    // Stopped is not a game-over state, so the state is set and no event is raised.
    game->CallStop(State::Stopped, 1.0f);
    EXPECT_EQ(game->GetGameState(), State::Stopped);
    EXPECT_THAT(events, IsEmpty());

    game->CallStartGame();
    events.clear();
    // GameOver makes the call go on to end the game, so the final state is Stopped rather than the
    // GameOver passed in. This too happens within the call, despite the delay of 1.
    game->CallStop(State::GameOver, 1.0f);
    EXPECT_THAT(events, ElementsAre("multiplier 1", "stop"));
    EXPECT_EQ(game->GetGameState(), State::Stopped);
    host->RunFrames(2);
    EXPECT_THAT(events, ElementsAre("multiplier 1", "stop")) << "a stop schedules no game-over work";
}
