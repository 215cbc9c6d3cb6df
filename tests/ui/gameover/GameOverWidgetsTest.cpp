// The content widgets of the shipped game-over sequence: the revive countdown and the revive it
// offers, the coin count-up and bonus, the stage progress and the lootbox.

#include "GameOverFixture.h"

#include "core/utilities/PrefabComponent.h"
#include "economy/CurrencyManager.h"
#include "platform/audio/AudioProbe.h"
#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/gameover/UIGameOverTimerWidget.h"
#include "ui/gameover/UIModalGameOverModalWidget.h"
#include "ui/modal/options/UIModalAdOption.h"
#include "ui/modal/options/UIModalPremiumOption.h"
#include "ui/widgets/ApplicationUIData.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Fernix;
using Currency::CurrencyManager;
using Currency::CurrencyType;
using Testing::GameOverTest;

namespace {

// The time one frame is taken to last, 0.0125 seconds, so sampling for five seconds makes about
// 400 frames.
constexpr double kFrame = 1.0 / 80.0;

// The option offered last, or null when there is none. The dialog keeps the object; the pointer is
// only borrowed.
ModalOption* LastOption(const UIModalGameOverModalWidget& dialog) {
    return dialog.GetModalOptions().empty() ? nullptr : dialog.GetModalOptions().back().Get();
}

// The number in a counter such as "+15 Coins".
int CounterValue(const std::string& text) {
    // Skips the sign and lets stoi stop at the blank, so "+15 Coins" gives 15. A text without a
    // number after its first character makes it throw, which fails the test.
    return std::stoi(text.substr(1));
}

// Uses EXPECT because the fatal ASSERT cannot stand in a function that returns a value. A missing
// asset is therefore reported, but null still reaches the caller.
template <class T> T* Asset(const char* path) {
    T* asset = Platform::Resources::Load<T>(path);
    EXPECT_NE(asset, nullptr) << path;
    return asset;
}

// The contents keep the order of the paths. Fields other than these two stay as a default element
// has them.
GameoverSequenceElement ElementOf(std::vector<const char*> widgets, bool noThanks) {
    GameoverSequenceElement element;
    for (const char* path : widgets)
        element.widgetsToDisplay.emplace_back(Asset<UI::UIModalContent>(path));
    element.shouldEnableNoThanksButton = noThanks;
    return element;
}

} // namespace

TEST_F(GameOverTest, TheReviveCountdownShowsTenToOneWarnsBelowSixTenthsAndAdvancesBelowOneTwentieth) {
    EndGame(GameState::GameOver, 4);
    Tap(ScreenCentre(*Dialog()->noThanksButton));
    // The timer is caught in its first frame, while it is still coming in, so that no digit is
    // missed. The limit of 400 frames keeps a missing clone from looping for ever; the assertion
    // below then reports it.
    for (int frame = 0; frame < 400 && !CloneOf("GameOverTimer"); ++frame)
        RunFrames(1);
    Platform::GameObject* timer = CloneOf("GameOverTimer");
    ASSERT_NE(timer, nullptr);
    const auto* fill = dynamic_cast<Platform::Image*>(
        timer->GetComponent<PrefabComponentIndexer>()->GetComponentForID("image"));
    ASSERT_NE(fill, nullptr);
    const Platform::Color warning = Settings().noColor;

    std::vector<std::string> digits;
    // The previous fill starts at full. Minus one stands for a warning that has not come yet,
    // which works because a fill amount is not negative.
    float previous = 1.0f, warnedAt = -1.0f, warnedAfter = -1.0f;
    // Runs while the revive is the current element. The limit on the digits ends the loop if the
    // text keeps changing without the sequence moving on.
    while (Dialog()->sequenceIndex == 1 && digits.size() < 20) {
        RunFrames(1);
        const std::string digit = TextOf("GameOverTimer", "text");
        // Records a digit only when it differs from the last one, which turns many frames into the
        // plain list from "10" to "1".
        if (digits.empty() || digits.back() != digit) digits.push_back(digit);
        // Catches the first frame in the warning colour, along with the fill one frame earlier.
        // The later checks want the earlier value at 0.6 or more and this one below it, which pins
        // the change to a single frame.
        if (warnedAt < 0.0f && fill->GetColor() == warning) {
            warnedAt = fill->FillAmount();
            warnedAfter = previous;
        }
        // Not updated once the sequence has moved on, so it keeps the last fill before that. It
        // must still be at least 0.05 while the fill now read is below, or the countdown advanced
        // late.
        if (Dialog()->sequenceIndex == 1) previous = fill->FillAmount();
    }
    EXPECT_EQ(digits, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_LT(warnedAt, 0.6f);
    EXPECT_GT(warnedAt, 0.3f);
    EXPECT_GE(warnedAfter, 0.6f);
    EXPECT_EQ(Dialog()->sequenceIndex, 2);
    EXPECT_LT(fill->FillAmount(), 0.05f);
    EXPECT_GE(previous, 0.05f) << "the countdown advanced late";
    EXPECT_EQ(fill->GetColor(), warning) << "the warning colour stays";
    RunUntilChanged();
    EXPECT_EQ(Shown(), std::vector<std::string>{"GameOverProgress"});
}

TEST_F(GameOverTest, AnAdvertisementReviveResumesTheGameAndTheNextGameOverOffersThePremiumRevive) {
    DialogAsset().adProbability = 99;
    EndGame(GameState::GameOver, 6);
    PressNoThanks();
    // The cast tells the kinds of revive apart: it gives null if the last option is not one with
    // an advertisement.
    auto* adRevive = dynamic_cast<UI::UIModalAdOption*>(LastOption(*Dialog()));
    ASSERT_NE(adRevive, nullptr);
    EXPECT_TRUE(adRevive->isRewardedAd);
    EXPECT_EQ(adRevive->description, "Revive");
    Press(*adRevive);
    EXPECT_EQ(Game().GetGameState(), GameState::GameOver) << "the revive waits for the rewarded ad";
    RunSeconds(1.0);
    EXPECT_EQ(Game().GetGameState(), GameState::Playing);
    // The note that an advertisement was used outlives this dialog, and it is why the next game
    // over has to offer the premium revive instead.
    EXPECT_TRUE(UI::UIGameOverTimerWidget::boolHasUsedAd());
    RunSeconds(1.0);
    EXPECT_EQ(Dialog(), nullptr);

    EndGame(GameState::GameOver, 6);
    PressNoThanks();
    auto* premiumRevive = dynamic_cast<UI::UIModalPremiumOption*>(LastOption(*Dialog()));
    ASSERT_NE(premiumRevive, nullptr);
    EXPECT_EQ(premiumRevive->cost, Asset<UI::UIGameOverTimerWidget>("ui/widgets/GameOverTimer")->costAmount);
    // The balance is read before the cost is added. The player can then pay whatever is asked, and
    // the payment must bring the balance back to exactly this value.
    const int premium = CurrencyManager::GetAmountOf(CurrencyType::Premium);
    CurrencyManager::AddCurrency(CurrencyType::Premium, premiumRevive->cost);
    Press(*premiumRevive);
    RunSeconds(0.5);
    EXPECT_EQ(Game().GetGameState(), GameState::Playing);
    EXPECT_EQ(CurrencyManager::GetAmountOf(CurrencyType::Premium), premium);
}

TEST_F(GameOverTest, TheCoinCounterRunsThroughAtMostTheLastTwentySixValuesUpToTheGainedCoins) {
    struct Case {
        int gained;
        std::vector<int> shown;
    };
    // For 40 coins the count starts at 15, because 15 to 40 are 26 values. The zero in front is
    // what the counter shows before it starts, and it is all that is seen when nothing was gained.
    std::vector<int> fromFifteen{0};
    for (int coins = 15; coins <= 40; ++coins)
        fromFifteen.push_back(coins);
    for (const Case& c : {Case{3, {0, 1, 2, 3}}, Case{40, fromFifteen}, Case{0, {0}}}) {
        SCOPED_TRACE(c.gained);
        const int coinSoundsBefore = Platform::AudioProbe::TimesHeard("Coin");
        EndGame(GameState::Succeeded, c.gained);
        PressNoThanks(); // past the progress bar
        // From the title the press above leads to the progress, and this tap leads on to the
        // coins. It does not wait for them to settle, so the sampling sees the counter from the
        // start.
        Tap(ScreenCentre(*Dialog()->noThanksButton));
        std::vector<int> shown;
        for (double time = 0.0; time < 5.0; time += kFrame) {
            RunFrames(1);
            // The coins have no clone until the progress has made way for them.
            if (!CloneOf("GameOverCoins")) continue;
            const int value = CounterValue(TextOf("GameOverCoins", "coins"));
            if (shown.empty() || shown.back() != value) shown.push_back(value);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(TextOf("GameOverCoins", "coins"), "+" + std::to_string(c.gained) + " Coins");
        // Counted from the expected values: for 3 coins these are 1 and 3, so two sounds, and for
        // 40 they are the thirteen odd numbers from 15 to 39.
        const auto oddCounts = std::ranges::count_if(c.shown, [](int value) { return value % 2 == 1; });
        EXPECT_EQ(Platform::AudioProbe::TimesHeard("Coin") - coinSoundsBefore, oddCounts)
            << "a coin on every odd count";
        // Without a gain no coin sounds in this case, so there is no last sound of it to examine.
        if (oddCounts > 0) {
            EXPECT_EQ(Platform::AudioProbe::LastHeard("Coin")->volume, 0.4f);
            EXPECT_EQ(Platform::AudioProbe::LastHeard("Coin")->group, "SFX");
        }
        PressNoThanks();
        RunSeconds(1.0);
        ASSERT_EQ(Dialog(), nullptr);
    }
}

TEST_F(GameOverTest, TheCoinBonusPaysTheScoreTimesTheCoinMultiplierOnceAndEndsTheSequence) {
    // Collects every stop and not just the last, so comparing with a single 2 also proves that the
    // bonus was paid once.
    std::vector<int> multipliers;
    Core::GameplayObject::OnStopAfterGameOverWithMultiplier().Add(
        [&](int multiplier) { multipliers.push_back(multiplier); });
    const int coins = CurrencyManager::GetAmountOf(CurrencyType::Normal);
    EndGame(GameState::GameOver, 7);
    PressNoThanks();
    PressNoThanks();
    // The third press: past the title, the revive and the progress, to the coins.
    PressNoThanks();
    ASSERT_EQ(Shown(), std::vector<std::string>{"GameOverCoins"});
    auto* bonus = dynamic_cast<UI::UIModalAdOption*>(LastOption(*Dialog()));
    ASSERT_NE(bonus, nullptr);
    // The dialog still lists the options of earlier elements, such as the revive, but only the
    // bonus may have a clone on screen.
    for (const auto& option : Dialog()->GetModalOptions())
        EXPECT_EQ(option->instance != nullptr, option.Get() == bonus) << "the bonus replaces the earlier options";
    EXPECT_FALSE(bonus->isRewardedAd);
    EXPECT_EQ(bonus->description, "2x Coins");
    Press(*bonus);
    RunSeconds(4.0);
    EXPECT_EQ(multipliers, std::vector<int>{2});
    // Seven points times the multiplier of 2 make 14 coins, which replace the plain score and are
    // not added to it.
    EXPECT_EQ(CurrencyManager::GetAmountOf(CurrencyType::Normal), coins + 14);
    EXPECT_EQ(Game().GetGameState(), GameState::Stopped);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(GameOverTest, TheStageWidgetCountsOnToTheNextStageAndThenMovesTheSequenceOn) {
    // The stage comes without a no-thanks button, so the sequence can only get to the title if the
    // widget moves it on itself.
    Settings().gameoverSequenceElements = {ElementOf({"ui/widgets/GameOverStage"}, false),
                                           ElementOf({"ui/widgets/GameOverTitle"}, true)};
    EndGame(GameState::Succeeded, 2);
    // The dialog is at rest and the counter still shows the stage before; two seconds later it
    // must have counted on by one.
    EXPECT_EQ(TextOf("GameOverStage", "counter"), "001");
    RunSeconds(2.0);
    EXPECT_EQ(TextOf("GameOverStage", "counter"), "002");
    RunUntilChanged();
    EXPECT_EQ(Shown(), std::vector<std::string>{"GameOverTitle"});
}

TEST_F(GameOverTest, TheLootboxWidgetHidesWhenTheGameCollectedNone) {
    // Both widgets share one element, so the title that stays shows that only the lootbox hides
    // and the element is not skipped as a whole.
    Settings().gameoverSequenceElements = {
        ElementOf({"ui/widgets/GameOverLootbox", "ui/widgets/GameOverTitle"}, true)};
    EndGame(GameState::GameOver, 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"GameOverTitle"});
}

TEST_F(GameOverTest, AContentMovingTheSequenceOnOutsideAGameOverDialogIsAProgrammingError) {
    UI::UIModalWidget* plain = UI::UIModalWidget::New();
    ASSERT_NE(plain, nullptr);
    UI::UIModalContent* stage = Asset<UI::UIModalContent>("ui/widgets/GameOverStage");
    // An ordinary modal as parent is the wrong kind of dialog, and no parent at all is the second
    // case. DialogOf must throw for both, so a content never gets a null dialog to work with.
    stage->parent = plain;
    EXPECT_THROW(UIModalGameOverModalWidget::DialogOf(*stage), std::logic_error);
    // The parent was set on the loaded asset and not on a copy, so this also takes the plain modal
    // off it again.
    stage->parent = nullptr;
    EXPECT_THROW(UIModalGameOverModalWidget::DialogOf(*stage), std::logic_error);
}
