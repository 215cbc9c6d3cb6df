// Revives and bonuses of the game-over dialog end to end, tapped like a player: the first revive of a
// run by a rewarded ad (watched, skipped, failed, none ready, ads off), the next by premium currency,
// the ad the no-thanks button may play, and the coin bonus.

#include "support/GameOverScenarioTest.h"

#include "core/settings/ApplicationData.h"
#include "platform/content/Resources.h"
#include "ui/gameover/UIGameOverTimerWidget.h"
#include "ui/modal/options/UIModalAdOption.h"
#include "ui/modal/options/UIModalPremiumOption.h"

#include <ostream>
#include <string>
#include <vector>

using namespace Fernix::Platform;
using Fernix::Core::GameplayObject;
using Fernix::Core::GameplayModules::GameplayScoreModule;
using Fernix::Currency::CurrencyManager;
using Fernix::Currency::CurrencyType;
using Fernix::UI::UIGameOverTimerWidget;
using Fernix::UI::UIModalAdOption;
using Fernix::UI::UIModalPremiumOption;
using Skatepark::Testing::GameOverScenarioTest;
using Skatepark::Testing::Stop;
using GameState = GameplayObject::GameState;

namespace {

// A rewarded advertisement as the network delivers it.
struct AdSetup {
    // The defaults describe the ad that goes well: allowed, ready and watched to the end. A case
    // therefore names only what differs, and `{}` is full success.
    bool adsAllowed = true;
    bool ready = true;
    AdShowResult result = AdShowResult::Finished;
};

// GoogleTest builds the test's name from this, so the names within one suite must be unique and
// made of letters, digits and underscores.
template <class Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}
// Limited to types with a `name`, so other types keep GoogleTest's own printing. GoogleTest finds
// PrintTo by the argument's namespace, so it has to stay in the same namespace as the case types.
template <class Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Ads as the case has them: allowed by the game or not, the rewarded one ready or not, and its result.
class AdScenarioTest : public GameOverScenarioTest {
protected:
    void SetUpAds(const AdSetup& ads) {
        run.Game().displayAds = ads.adsAllowed;
        Network().SetReady(RewardedPlacement(), ads.ready);
        Network().SetResult(RewardedPlacement(), ads.result);
        // Asking for an ad that is not ready logs this error, so it is listed as expected here.
        if (!ads.ready) expectedErrors.emplace_back("No ready ad found.");
    }
    // The revive countdown runs out and the sequence goes on to the progress bar, the game still over.
    void ExpectTheSequenceGoesOnWithoutARevive() {
        // Element 1 of the sequence is the revive countdown, and the progress bar follows it as
        // element 2.
        WaitForElementAfter(1);
        EXPECT_TRUE(Shown("GameOverProgress")) << "the sequence did not go on to the progress bar";
        EXPECT_EQ(run.Game().GetGameState(), GameState::GameOver);
        EXPECT_TRUE(stops.empty());
    }
    // The dialog has gone and the game plays on from the score it had.
    void ExpectPlayingOnFrom(int score) {
        // Gives the dialog time to go before the test looks for it.
        run.Seconds(kDialogSettleSeconds);
        EXPECT_EQ(GameOverDialog(), nullptr);
        EXPECT_EQ(run.Game().GetGameState(), GameState::Playing);
        EXPECT_EQ(GameplayScoreModule::Score(), score);
        // One more trick, worth 10 points, proves that the game really takes input again and is
        // not merely marked as playing.
        LandTricks(1);
        EXPECT_EQ(GameplayScoreModule::Score(), score + 10) << "the revived game plays on";
        EXPECT_TRUE(stops.empty());
    }
};

// `revives` and `adShown` are independent: with ads off the revive comes without an ad, and a
// skipped ad is shown without giving a revive.
struct AdReviveCase {
    const char* name;
    AdSetup ads;
    bool revives;
    bool adShown;
};

class AdReviveScenarioTest : public AdScenarioTest, public ::testing::WithParamInterface<AdReviveCase> {};

// `premiumBelowCost` is how far the player's premium falls short of the price: 0 pays it exactly,
// 1 is one short.
struct PremiumReviveCase {
    const char* name;
    int premiumBelowCost;
    bool revives;
};

class PremiumReviveScenarioTest : public AdScenarioTest,
                                  public ::testing::WithParamInterface<PremiumReviveCase> {};

// `adPlays` needs both a probability that lets the ad through and an ad that is allowed and ready.
struct NoThanksAdCase {
    const char* name;
    int adProbability;
    AdSetup ads;
    bool adPlays;
};

class NoThanksAdScenarioTest : public AdScenarioTest, public ::testing::WithParamInterface<NoThanksAdCase> {};

struct CoinBonusCase {
    const char* name;
    bool adsAllowed;
};

class CoinBonusScenarioTest : public AdScenarioTest, public ::testing::WithParamInterface<CoinBonusCase> {};

} // namespace

TEST_P(AdReviveScenarioTest, TheFirstReviveOfARunIsGrantedOnlyByAWatchedAdOrWhenTheGameShowsNoAds) {
    const AdReviveCase& c = GetParam();
    SetUpAds(c.ads);
    PlayToGameOver(3);
    OnToTheRevive();
    TapTheRevive<UIModalAdOption>();
    EXPECT_EQ(ShownCount(RewardedPlacement()), c.adShown ? 1 : 0);
    // Looks at the state straight after the tap. In the "Watched" case the game is still over
    // here, as the revive waits for the ad's result; in "AdsNotAllowed" it is already playing; in
    // the other cases it stays over.
    EXPECT_EQ(run.Game().GetGameState() == GameState::Playing, c.revives && !c.adShown)
        << "without an ad the revive comes at once, with one only when it has been watched";
    if (!c.revives) {
        ExpectTheSequenceGoesOnWithoutARevive();
        // A revive that was not granted must not use up the ad revive of the run.
        EXPECT_FALSE(UIGameOverTimerWidget::boolHasUsedAd());
        return;
    }
    ASSERT_TRUE(run.RunUntil([this] { return run.Game().GetGameState() == GameState::Playing; }, 2.0));
    EXPECT_TRUE(UIGameOverTimerWidget::boolHasUsedAd()) << "the next revive of the run costs premium";
    // Three tricks at 10 points each were landed before the fall.
    ExpectPlayingOnFrom(30);
}

INSTANTIATE_TEST_SUITE_P(
    , AdReviveScenarioTest,
    ::testing::Values(AdReviveCase{"Watched", {}, true, true},
                      AdReviveCase{"AdsNotAllowed", {.adsAllowed = false}, true, false},
                      AdReviveCase{"Skipped", {.result = AdShowResult::Skipped}, false, true},
                      AdReviveCase{"Failed", {.result = AdShowResult::Failed}, false, true},
                      AdReviveCase{"NoAdReady", {.ready = false}, false, false}),
    CaseName<AdReviveCase>);

TEST_P(PremiumReviveScenarioTest, AfterAnAdReviveTheNextOneInTheRunCostsPremiumCurrency) {
    const PremiumReviveCase& c = GetParam();
    // The run lands one trick before each of its two falls, so the score to play on from at the
    // end is 20.
    PlayToGameOver(1);
    OnToTheRevive();
    ReviveWithTheAd();
    LandTricks(1);
    FailToGameOver();
    OnToTheRevive();
    ASSERT_EQ(Offered<UIModalAdOption>(), nullptr) << "a second advertisement revive";
    auto* revive = Offered<UIModalPremiumOption>();
    ASSERT_NE(revive, nullptr);
    // The price is read from the widget's own asset, so the test holds when the price is changed
    // there.
    const int cost = Resources::Load<UIGameOverTimerWidget>("ui/widgets/GameOverTimer")->costAmount;
    EXPECT_EQ(revive->cost, cost);
    // With the exact price the balance must end at 0; one short, the revive is refused and the
    // balance must stay at the price less 1.
    const int premium = cost - c.premiumBelowCost;
    CurrencyManager::AddCurrency(CurrencyType::Premium, premium);
    TapTheRevive<UIModalPremiumOption>();
    EXPECT_EQ(ShownCount(RewardedPlacement()), 1) << "only the first revive showed an ad";
    if (!c.revives) {
        EXPECT_EQ(Premium(), premium);
        ExpectTheSequenceGoesOnWithoutARevive();
        return;
    }
    EXPECT_EQ(Premium(), 0);
    ExpectPlayingOnFrom(20);
}

INSTANTIATE_TEST_SUITE_P(, PremiumReviveScenarioTest,
                         ::testing::Values(PremiumReviveCase{"EnoughPremium", 0, true},
                                           PremiumReviveCase{"TooLittlePremium", 1, false}),
                         CaseName<PremiumReviveCase>);

// The cases use the two ends of `adProbability`: at 99 no ad plays, at 0 one plays if it is
// allowed and ready. Whether it is watched, skipped or failed, the player gets no revive from it.
TEST_P(NoThanksAdScenarioTest, NoThanksOnTheReviveMayPlayAnAdAndTheSequenceGoesOnWhateverItsOutcome) {
    const NoThanksAdCase& c = GetParam();
    DialogAsset().adProbability = c.adProbability;
    SetUpAds(c.ads);
    PlayToGameOver(2);
    OnToTheRevive();
    // Lets the dialog settle first, because the tap goes to the button directly and the checks
    // after it look at the state right away.
    run.Seconds(kDialogSettleSeconds);
    Tap(*Dialog().noThanksButton);
    EXPECT_EQ(ShownCount(RewardedPlacement()), c.adPlays ? 1 : 0);
    // While an ad plays the sequence stays at the countdown, index 1, and moves on after its
    // result; without one it is at the progress bar, index 2, as soon as the button is tapped.
    EXPECT_EQ(Dialog().sequenceIndex, c.adPlays ? 1 : 2) << "without an ad the sequence goes on at once";
    ExpectTheSequenceGoesOnWithoutARevive();
}

INSTANTIATE_TEST_SUITE_P(
    , NoThanksAdScenarioTest,
    ::testing::Values(NoThanksAdCase{"NeverAtNinetyNine", 99, {}, false},
                      NoThanksAdCase{"WatchedAtZero", 0, {}, true},
                      NoThanksAdCase{"SkippedAtZero", 0, {.result = AdShowResult::Skipped}, true},
                      NoThanksAdCase{"FailedAtZero", 0, {.result = AdShowResult::Failed}, true},
                      NoThanksAdCase{"NoneReady", 0, {.ready = false}, false},
                      NoThanksAdCase{"AdsNotAllowed", 0, {.adsAllowed = false}, false}),
    CaseName<NoThanksAdCase>);

TEST_P(CoinBonusScenarioTest, TheCoinBonusEndsTheGameAndPaysTheScoreTimesTheCoinMultiplierOnce) {
    // At 99 the no-thanks on the revive plays no ad, which the count of 0 rewarded ads at the end
    // relies on.
    DialogAsset().adProbability = 99;
    SetUpAds({.adsAllowed = GetParam().adsAllowed});
    PlayToGameOver(2);
    // Three taps leave the title, the revive countdown and the progress bar, in that order.
    TapNoThanks();
    TapNoThanks();
    TapNoThanks();
    ASSERT_TRUE(Shown("GameOverCoins"));
    // The bonus is looked up only after the coins have been counted.
    WaitForTheCoinsCounted();
    auto* bonus = Offered<UIModalAdOption>();
    ASSERT_NE(bonus, nullptr);
    // The bonus goes with an interstitial, not a rewarded ad, so the player gets it whether or not
    // an ad is shown.
    EXPECT_FALSE(bonus->isRewardedAd);
    const int multiplier = Fernix::GameSettings::ApplicationData::Data()->coinMultiplier;
    EXPECT_EQ(bonus->description, fmt::format("{}x {}", multiplier, Localized("currency_coins")));
    TapOption(*bonus);
    const std::string interstitial =
        Placement(Fernix::Ads::ApplicationAdsData::Data()->unityads_interstitialId);
    EXPECT_EQ(ShownCount(interstitial), GetParam().adsAllowed ? 1 : 0);
    EXPECT_EQ(run.Game().GetGameState(), GameState::Stopped)
        << "the bonus does not wait for the interstitial";
    // Long enough for the dialog to go and for a second payment, if there were one, to show in
    // `stops`.
    run.Seconds(3.0);
    EXPECT_EQ(GameOverDialog(), nullptr);
    // Two tricks make 20 points, and the game ends once with the multiplier: a multiplier of 2
    // would pay 40 coins.
    EXPECT_EQ(stops, (std::vector<Stop>{{multiplier, 20}}));
    EXPECT_EQ(Coins(), 20 * multiplier);
    EXPECT_EQ(ShownCount(RewardedPlacement()), 0);
}

INSTANTIATE_TEST_SUITE_P(, CoinBonusScenarioTest,
                         ::testing::Values(CoinBonusCase{"WithTheInterstitial", true},
                                           CoinBonusCase{"WithoutAds", false}),
                         CaseName<CoinBonusCase>);
