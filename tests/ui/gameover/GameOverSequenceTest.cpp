// The game-over dialog of the shipped content steps through its sequence by the no-thanks button:
// which elements apply to a failed and a succeeded game, how the sequence ends, and when the
// no-thanks button plays an advertisement first.

#include "GameOverFixture.h"

#include "economy/CurrencyManager.h"
#include "gameplay/modules/GameplayScoreModule.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/HeadlessAdNetwork.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/gameover/UIModalGameOverModalWidget.h"
#include "ui/gameover/UIModalGameOverWidgetContent.h"
#include "ui/modal/ModalOption.h"
#include "ui/transitions/UITransition.h"
#include "ui/modal/UIModalContent.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"

#include <functional>

using namespace Fernix;
using Currency::CurrencyManager;
using Currency::CurrencyType;
using Testing::GameOverTest;

namespace {

// What one outcome of a game must lead to. Each entry of steps lists the contents that are on
// screen together for one element, in the order in which the no-thanks button brings them up.
struct Outcome {
    const char* name;
    Core::GameplayObject::GameState state;
    const char* title;
    std::vector<std::vector<std::string>> steps;
};

// These are template names as Shown returns them, top to bottom. The first element has two
// contents at once, the others have one each.
const std::vector<std::string> kTitle{"GameOverTitle", "GameOverScore"};
const std::vector<std::string> kRevive{"GameOverTimer"};
const std::vector<std::string> kProgress{"GameOverProgress"};
const std::vector<std::string> kCoins{"GameOverCoins"};

// The network counts over the whole run, so a test has to take the number beforehand and compare
// the difference.
std::size_t ShownAds() {
    return Platform::AdNetwork::Headless()->ShownAds().size();
}

} // namespace

TEST_F(GameOverTest, NoThanksStepsThroughTheElementsOfTheOutcomeAndTheLastOneStopsTheGameAndPaysTheScore) {
    // Only the failed game has the revive step, so it takes four presses to the end and the
    // succeeded one three.
    const Outcome outcomes[] = {
        {"failed", GameState::GameOver, "Game over", {kTitle, kRevive, kProgress, kCoins}},
        {"succeeded", GameState::Succeeded, "Well done!", {kTitle, kProgress, kCoins}},
    };
    // With a threshold of 99 none of the draws from 0 to 99 plays an advertisement, which makes
    // every press advance at once. It is set on the asset before the game ends, because the dialog
    // is a copy of it.
    DialogAsset().adProbability = 99;
    for (const Outcome& outcome : outcomes) {
        SCOPED_TRACE(outcome.name);
        // Read anew for each outcome, since the second game starts with the coins that the first
        // one paid.
        const int coins = CurrencyManager::GetAmountOf(CurrencyType::Normal);
        EndGame(outcome.state, 12);
        EXPECT_EQ(Clipped(), std::vector<std::string>{}) << "the first element is laid out while hidden";
        EXPECT_EQ(TextOf("GameOverTitle", "title"), outcome.title);
        // The score is filled up to three digits, so 12 reads "012".
        EXPECT_EQ(TextOf("GameOverScore", "score"), "012");
        for (const auto& step : outcome.steps) {
            ASSERT_EQ(Shown(), step);
            // Checked before each press: the game keeps its outcome through all the elements, and
            // only the press on the last one stops it.
            EXPECT_EQ(Game().GetGameState(), outcome.state);
            PressNoThanks();
        }
        EXPECT_EQ(Game().GetGameState(), GameState::Stopped);
        // Gives the closing dialog time to go before the test looks for it.
        RunSeconds(1.0);
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_TRUE(UI::UIModalWidget::GetActiveModals().empty());
        EXPECT_EQ(CurrencyManager::GetAmountOf(CurrencyType::Normal), coins + 12);
        UI::UIWidget* hud = ActiveWidget("HUD");
        ASSERT_NE(hud, nullptr);
        EXPECT_FALSE(hud->IsHidden);
    }
}

namespace {

// What one game over made: its dialog, the wrappers of its elements with their fades, the copies
// they wrap and the options those copies offered.
std::vector<Platform::Ref<Platform::Object>> MadeForTheDialog(UIModalGameOverModalWidget& dialog) {
    // Refs are kept instead of plain pointers, because the caller asks later whether each object
    // still exists.
    std::vector<Platform::Ref<Platform::Object>> made{Platform::Ref<Platform::Object>(&dialog)};
    if (auto* wrapper = dynamic_cast<UIModalGameOverWidgetContent*>(dialog.modalContent.Get())) {
        made.emplace_back(wrapper);
        // The authored transition and the one in use are both recorded, as they need not be the
        // same object. If they are, the double entry does no harm to a check for absence.
        made.emplace_back(wrapper->serialized_transition.Get());
        made.emplace_back(wrapper->GetTransition());
        for (const auto& copy : wrapper->Copies()) made.emplace_back(copy.Get());
    }
    for (const auto& option : dialog.GetModalOptions()) made.emplace_back(option.Get());
    return made;
}

} // namespace

TEST_F(GameOverTest, EverythingAGameOverMadeGoesWithItsDialog) {
    DialogAsset().adProbability = 99;
    for (const GameState outcome : {GameState::GameOver, GameState::Succeeded}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        EndGame(outcome, 12);
        std::vector<Platform::Ref<Platform::Object>> made;
        // Collected again at every step, because modalContent holds only the current element. The
        // limit of eight ends the loop if the dialog fails to close; the shipped sequence needs
        // four presses at most.
        for (int step = 0; step < 8 && Dialog(); ++step) {
            const auto shown = MadeForTheDialog(*Dialog());
            made.insert(made.end(), shown.begin(), shown.end());
            PressNoThanks();
        }
        RunSeconds(1.0);
        // Guards the loop below, which would pass without checking anything if the list were
        // empty.
        ASSERT_GT(made.size(), 10u) << "the dialog, each element's wrapper, fades, copies and options";
        for (std::size_t index = 0; index < made.size(); ++index)
            EXPECT_FALSE(made[index]) << "made for the dialog, number " << index << " is still there";
    }
}

TEST_F(GameOverTest, ASequenceWithNothingThatAppliesStopsTheGameAndClosesDuringActivation) {
    struct Case {
        const char* name;
        std::vector<GameoverSequenceElement> sequence;
    };
    // Element 1 is the revive, which a succeeded game skips. It is copied here, before the loop
    // replaces the settings' sequence.
    const Case cases[] = {{"empty", {}},
                          {"only for a failed game", {Settings().gameoverSequenceElements[1]}}};
    int stops = 0;
    bool openAfterActivation = false;
    Core::GameplayObject::OnStopAfterGameOver().Add([&] { ++stops; });
    // Runs after the UI manager's listener, which opens the dialog.
    Core::GameplayObject::OnGameOver().Add(
        [&] { openAfterActivation = !UI::UIModalWidget::GetActiveModals().empty(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings().gameoverSequenceElements = c.sequence;
        stops = 0;
        // Starts as true so that the check fails if the listener never runs.
        openAfterActivation = true;
        // Called directly and not through EndGame, which waits for an open dialog at rest; here
        // none stays open.
        Game().CallGameOver(GameState::Succeeded, 0.0f);
        RunSeconds(4.0);
        EXPECT_FALSE(openAfterActivation);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(Game().GetGameState(), GameState::Stopped);
        UI::UIWidget* hud = ActiveWidget("HUD");
        ASSERT_NE(hud, nullptr);
        EXPECT_FALSE(hud->IsHidden);
    }
}

TEST(GameOverAdDraw, TheNoThanksAdPlaysForAsManyOfTheHundredDrawsAsNinetyNineLessTheThreshold) {
    struct Case {
        int adProbability;
        int playing;
    };
    // The count is 99 less the threshold, held between 0 and 100: 50 gives 49 and 0 gives 99,
    // while 100 gives 0 and not a negative number. With -1 all hundred draws play.
    for (const Case c : {Case{99, 0}, Case{100, 0}, Case{0, 99}, Case{50, 49}, Case{-1, 100}}) {
        int playing = 0;
        for (int draw = 0; draw < 100; ++draw)
            playing += UIModalGameOverModalWidget::NoThanksAdPlays(c.adProbability, draw);
        EXPECT_EQ(playing, c.playing) << "adProbability " << c.adProbability;
    }
    // Fixes the side on which the border falls: a draw equal to the threshold plays nothing, the
    // next higher one does.
    EXPECT_FALSE(UIModalGameOverModalWidget::NoThanksAdPlays(0, 0));
    EXPECT_TRUE(UIModalGameOverModalWidget::NoThanksAdPlays(0, 1));
}

TEST_F(GameOverTest, NoThanksOnTheReviveAdvancesAtOnceOrAfterTheRewardedAdAsTheThresholdSays) {
    struct Case {
        int adProbability;
        bool playsAd;
    };
    // The two thresholds leave nothing to chance: 99 rules the advertisement out for every draw,
    // -1 brings it for every draw.
    for (const Case c : {Case{99, false}, Case{-1, true}}) {
        SCOPED_TRACE(c.adProbability);
        DialogAsset().adProbability = c.adProbability;
        EndGame(GameState::GameOver, 4);
        PressNoThanks();
        ASSERT_EQ(Shown(), kRevive);
        const std::size_t adsBefore = ShownAds();
        // A bare tap and not PressNoThanks, which would run on to the next element and hide the
        // moment at which the index is checked.
        Tap(ScreenCentre(*Dialog()->noThanksButton));
        // A second press while the ad plays changes nothing.
        if (c.playsAd) Tap(ScreenCentre(*Dialog()->noThanksButton));
        EXPECT_EQ(ShownAds(), adsBefore + (c.playsAd ? 1 : 0));
        // The revive has index 1. Without an advertisement the tap has already moved on to 2; with
        // one the index must still be 1.
        EXPECT_EQ(Dialog()->sequenceIndex, c.playsAd ? 1 : 2) << "the sequence must wait for the ad";
        RunUntilChanged();
        EXPECT_EQ(Shown(), kProgress);
        // The rest of the sequence is walked through so that the dialog is gone before the next
        // case ends another game.
        PressNoThanks();
        EXPECT_EQ(Shown(), kCoins);
        PressNoThanks();
        RunSeconds(1.0);
        ASSERT_EQ(Dialog(), nullptr);
    }
}

TEST_F(GameOverTest, ASecondNoThanksWhileTheNextElementComesInMovesOnOnceItIsInPlace) {
    DialogAsset().adProbability = 99;
    EndGame(GameState::GameOver, 3);
    Tap(ScreenCentre(*Dialog()->noThanksButton));
    // Short enough that the revive is still coming in when the next taps arrive.
    RunSeconds(0.2);
    Tap(ScreenCentre(*Dialog()->noThanksButton));
    // The two early taps together count as one: the sequence goes from the revive to the progress
    // and must not go on to the coins.
    Tap(ScreenCentre(*Dialog()->noThanksButton));
    RunSeconds(4.0);
    EXPECT_EQ(Shown(), kProgress);
    EXPECT_EQ(Dialog()->modalContent->instance->GetTransform().Parent()->ChildCount(), 1)
        << "one element at a time";
    // Time for the countdown of the skipped revive to run out, had it been left running.
    RunSeconds(10.0);
    EXPECT_EQ(Game().GetGameState(), GameState::GameOver)
        << "a skipped countdown must not move the sequence on";
    EXPECT_EQ(Shown(), kProgress);
}

// Close ends the dialog at once, without stopping the game, however the caller holds it; moving the
// sequence on is AdvanceSequence, which the player's back reaches too.
TEST_F(GameOverTest, CloseEndsTheDialogWhicheverPointerCallsItAndBackAdvancesTheSequence) {
    DialogAsset().adProbability = 99;
    // The same call through the dialog's own type and through its base. Both must end in the same
    // behaviour, which would break if the dialog's Close merely hid the one of the base.
    const std::function<void(UIModalGameOverModalWidget&)> closes[] = {
        [](UIModalGameOverModalWidget& dialog) { dialog.Close(); },
        [](UIModalGameOverModalWidget& dialog) { static_cast<UI::UIModalWidget&>(dialog).Close(); },
    };
    for (const auto& close : closes) {
        EndGame(GameState::GameOver, 5);
        // Back on the title moves the sequence on to the revive, so Close is tried in the middle
        // of a sequence.
        ASSERT_TRUE(UI::UIModalWidget::BackOnTopModal());
        RunUntilChanged();
        ASSERT_EQ(Shown(), kRevive);
        close(*Dialog());
        RunSeconds(1.0);
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_EQ(Game().GetGameState(), GameState::GameOver) << "closing must not stop the game";
        // Close leaves the game at its game over, so the test stops it itself before the next
        // pass.
        Game().StopAfterGameOver();
    }
}
