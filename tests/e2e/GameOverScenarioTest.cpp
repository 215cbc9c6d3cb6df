// The game-over dialog end to end, played like a player who taps its buttons where they are on
// screen: the sequence after a fall (title, revive countdown, coins), the coins paid when the game
// ends, the revive paid by a rewarded advertisement and then by premium currency, the coin bonus,
// and the advertisement of the no-thanks button.

#include "support/ScenarioTest.h"

#include "ads/AdsManager.h"
#include "ads/ApplicationAdsData.h"
#include "core/settings/ApplicationData.h"
#include "core/utilities/PrefabComponent.h"
#include "economy/CurrencyManager.h"
#include "gameplay/modules/GameplayScoreModule.h"
#include "localization/LocalizationKey.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/HeadlessAdNetwork.h"
#include "platform/content/Resources.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/StyledText.h"
#include "skatepark/park/CameraController.h"
#include "ui/gameover/UIGameOverTimerWidget.h"
#include "ui/modal/options/UIModalAdOption.h"
#include "ui/modal/options/UIModalPremiumOption.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Skatepark;
using namespace Fernix::Platform;
using Fernix::Core::GameplayObject;
using Fernix::Core::GameplayModules::GameplayScoreModule;
using Fernix::Currency::CurrencyManager;
using Fernix::Currency::CurrencyType;
using Fernix::UI::UIGameOverTimerWidget;
using Fernix::UI::UIModalAdOption;
using Fernix::UI::UIModalPremiumOption;
using GameState = GameplayObject::GameState;

namespace {

// One end of a game: the multiplier it was ended with and the score it paid out.
struct Stop {
    int multiplier;
    int score;
    bool operator==(const Stop&) const = default;
};

void PrintTo(const Stop& stop, std::ostream* out) {
    *out << stop.score << " x" << stop.multiplier;
}

class GameOverScenarioTest : public Skatepark::Testing::ScenarioTest {
protected:
    GameOverScenarioTest() {
        GameplayObject::OnStopAfterGameOverWithMultiplier().Add([this](int multiplier) {
            stops.push_back({multiplier, GameplayScoreModule::Score()});
        });
    }

    static HeadlessAdNetwork& Network() { return *AdNetwork::Headless(); }
    static std::string Placement(const std::string& name) {
        return Fernix::Ads::AdsManager::GetPlatform() + name;
    }
    static std::string RewardedPlacement() {
        return Placement(Fernix::Ads::ApplicationAdsData::Data()->unityads_RewardId);
    }
    static int ShownCount(const std::string& placement) {
        const std::vector<std::string> shown = Network().ShownAds();
        return static_cast<int>(std::count(shown.begin(), shown.end(), placement));
    }
    static UIModalGameOverModalWidget& Dialog() { return *GameOverDialog(); }
    static UIModalGameOverModalWidget& DialogAsset() {
        return dynamic_cast<UIModalGameOverModalWidget&>(
            *Fernix::UI::UIManager::Defaults()->defaultGameOverModal);
    }
    static int Coins() { return CurrencyManager::GetAmountOf(CurrencyType::Normal); }
    static int Premium() { return CurrencyManager::GetAmountOf(CurrencyType::Premium); }
    static float Zoom() { return CameraController::Instance()->camera->OrthographicSize(); }
    static std::string Localized(const char* key) {
        return Fernix::Localization::LocalizationKey(key).ToString();
    }

    // The clone of a content of the dialog, by its template's name, while it is shown.
    static GameObject* Shown(const std::string& content) {
        GameObject* clone = GameObject::Find(content + "(Clone)");
        return clone && clone->ActiveInHierarchy() ? clone : nullptr;
    }
    template <class T> static T* Part(const std::string& content, const std::string& id) {
        GameObject* clone = Shown(content);
        auto* indexer = clone ? clone->GetComponent<PrefabComponentIndexer>() : nullptr;
        return indexer ? dynamic_cast<T*>(indexer->GetComponentForID(id)) : nullptr;
    }
    static std::string TextOf(const std::string& content, const std::string& id) {
        const auto* text = Part<StyledText>(content, id);
        return text ? text->Text() : "(no " + id + " in " + content + ")";
    }
    // The option the current element offers (the revive or the bonus), while it is on screen.
    template <class T> static T* Offered() {
        const auto& options = Dialog().GetModalOptions();
        auto* option = options.empty() ? nullptr : dynamic_cast<T*>(options.back().Get());
        return option && option->instance ? option : nullptr;
    }

    // A tap, `landed` tricks, a miss, and the game-over dialog that opens.
    void PlayToGameOver(int landed) {
        TapToPlay();
        LandTricks(landed);
        FailToGameOver();
    }
    // From the title on to the revive countdown, which has just begun.
    void OnToTheRevive() {
        ASSERT_TRUE(Shown("GameOverTitle"));
        Tap(*Dialog().noThanksButton);
        ASSERT_TRUE(run.RunUntil([] { return Shown("GameOverTimer") != nullptr; }, 3.0))
            << "no revive countdown after the title";
    }
    // Taps the revive on offer, once it has faded in, as a player who has read it does.
    template <class Option> void TapTheRevive() {
        run.Seconds(kDialogSettleSeconds);
        auto* revive = Offered<Option>();
        ASSERT_NE(revive, nullptr) << "no such revive on offer";
        TapOption(*revive);
    }
    // Takes the advertisement revive and waits for the game to play again.
    void ReviveWithTheAd() {
        TapTheRevive<UIModalAdOption>();
        ASSERT_TRUE(run.RunUntil([this] { return run.Game().GetGameState() == GameState::Playing; }, 2.0))
            << "the revive did not resume the game";
    }
    void WaitForTheCoinsCounted() {
        const std::string counted =
            fmt::format("+{} {}", run.Game().CalculateGainedCoins(), Localized("currency_coins"));
        EXPECT_TRUE(run.RunUntil([&] { return TextOf("GameOverCoins", "coins") == counted; }, 5.0))
            << "the counter shows " << TextOf("GameOverCoins", "coins") << ", not " << counted;
    }

    std::vector<Stop> stops;
};

// How the revive countdown is left.
enum class LeaveRevive { NoThanks, CountdownRunsOut };

std::string NameOf(LeaveRevive leave) {
    return leave == LeaveRevive::NoThanks ? "NoThanks" : "CountdownRunsOut";
}
void PrintTo(LeaveRevive leave, std::ostream* out) {
    *out << NameOf(leave);
}

class GameOverLoopScenarioTest : public GameOverScenarioTest,
                                 public ::testing::WithParamInterface<LeaveRevive> {
protected:
    // Watches the countdown from its start until it runs out: the digits it shows in turn, and the
    // digit on show when the timer takes the warning colour, which it keeps to the end.
    void WatchTheCountdownRunOut() {
        const Image* timer = Part<Image>("GameOverTimer", "image");
        ASSERT_NE(timer, nullptr);
        const Color warning = Fernix::UI::UIManager::Defaults()->noColor;
        std::vector<std::string> digits;
        std::string warnedAt;
        while (Dialog().sequenceIndex == 1 && digits.size() <= 10) {
            const std::string digit = TextOf("GameOverTimer", "text");
            if (digits.empty() || digits.back() != digit) digits.push_back(digit);
            if (warnedAt.empty() && timer->GetColor() == warning) warnedAt = digit;
            if (!warnedAt.empty()) {
                EXPECT_EQ(timer->GetColor(), warning) << "at " << digit;
            }
            run.Frames(1);
        }
        EXPECT_EQ(digits, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
        EXPECT_EQ(warnedAt, "6") << "the warning colour comes as the countdown drops below 6";
        WaitForElementAfter(1);
    }
};

} // namespace

TEST_P(GameOverLoopScenarioTest,
       AFallOpensTheDialogWhoseSequenceEndsTheGamePaysTheScoreOnceAndLetsTheNextTapPlay) {
    const float zoomedOut = Zoom();
    TapToPlay();
    run.Frames(2);
    EXPECT_FALSE(Network().VisibleBanner().empty()) << "the banner shows while playing";
    LandTricks(3);
    ASSERT_EQ(GameplayScoreModule::Score(), 30);
    MissTrick();
    const double fellAt = Time::UnscaledTime();
    ASSERT_TRUE(run.RunUntil([] { return GameOverDialog() != nullptr; }, 4.0));
    EXPECT_NEAR(Time::UnscaledTime() - fellAt, 3.0, 0.1) << "the dialog opens 3 s after the fall";
    EXPECT_TRUE(Network().VisibleBanner().empty());
    EXPECT_EQ(GameplayScoreModule::GetHighScore(), 30);
    WaitForGameOverDialog();

    EXPECT_EQ(TextOf("GameOverTitle", "title"), Localized("gameover_title_failed"));
    EXPECT_EQ(TextOf("GameOverScore", "score"), "030");
    OnToTheRevive();
    auto* revive = Offered<UIModalAdOption>();
    ASSERT_NE(revive, nullptr);
    EXPECT_TRUE(revive->isRewardedAd);
    EXPECT_EQ(revive->discription, Localized("revive_button"));
    if (GetParam() == LeaveRevive::NoThanks)
        TapNoThanks();
    else
        WatchTheCountdownRunOut();

    ASSERT_TRUE(Shown("GameOverCoins"));
    EXPECT_EQ(Offered<UIModalPremiumOption>(), nullptr);
    WaitForTheCoinsCounted();
    EXPECT_TRUE(stops.empty()) << "nothing is paid before the game ends";
    TapNoThanks();
    EXPECT_EQ(GameOverDialog(), nullptr);
    EXPECT_EQ(run.Game().GetGameState(), GameState::Stopped);
    EXPECT_EQ(stops, (std::vector<Stop>{{1, 30}}));
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(GameplayScoreModule::Score(), 0);
    EXPECT_TRUE(run.RunUntil([&] { return Zoom() == zoomedOut; }, 2.0)) << "the camera zooms out";

    run.Play("tap 50% 50%");
    ASSERT_TRUE(run.RunUntil([this] { return run.Game().GetGameState() == GameState::Playing; }, 1.0))
        << "the next tap starts no game";
    LandTricks(1);
    EXPECT_EQ(GameplayScoreModule::Score(), 10);
    EXPECT_EQ(Coins(), 30) << "the first game is paid once";
    EXPECT_EQ(GameplayScoreModule::GetHighScore(), 30);
}

INSTANTIATE_TEST_SUITE_P(, GameOverLoopScenarioTest,
                         ::testing::Values(LeaveRevive::NoThanks, LeaveRevive::CountdownRunsOut),
                         [](const auto& info) { return NameOf(info.param); });

TEST_F(GameOverScenarioTest, APlayerWhoTapsNoThanksAsSoonAsTheNextContentShowsSeesEveryElement) {
    DialogAsset().adPropability = 99;
    PlayToGameOver(2);
    std::vector<std::string> seen{"GameOverTitle"};
    for (const std::string next : {"GameOverTimer", "GameOverCoins"}) {
        Tap(*Dialog().noThanksButton);
        if (run.RunUntil([&] { return Shown(next) != nullptr; }, 3.0)) seen.push_back(next);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"GameOverTitle", "GameOverTimer", "GameOverCoins"}));
    WaitForElementAfter(1);
    EXPECT_NE(Offered<UIModalAdOption>(), nullptr) << "the coin bonus is on offer";
    TapNoThanks();
    EXPECT_EQ(stops, (std::vector<Stop>{{1, 20}}));
}

namespace {

// A rewarded advertisement as the network delivers it.
struct AdSetup {
    bool adsAllowed = true;
    bool ready = true;
    AdShowResult result = AdShowResult::Finished;
};

template <class Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}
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
    }
    // The revive countdown runs out and the sequence goes on to the coins, the game still over.
    void ExpectTheSequenceGoesOnWithoutARevive() {
        WaitForElementAfter(1);
        EXPECT_TRUE(Shown("GameOverCoins")) << "the sequence did not go on to the coins";
        EXPECT_EQ(run.Game().GetGameState(), GameState::GameOver);
        EXPECT_TRUE(stops.empty());
    }
    // The dialog has gone and the game plays on from the score it had.
    void ExpectPlayingOnFrom(int score) {
        run.Seconds(kDialogSettleSeconds);
        EXPECT_EQ(GameOverDialog(), nullptr);
        EXPECT_EQ(run.Game().GetGameState(), GameState::Playing);
        EXPECT_EQ(GameplayScoreModule::Score(), score);
        LandTricks(1);
        EXPECT_EQ(GameplayScoreModule::Score(), score + 10) << "the revived game plays on";
        EXPECT_TRUE(stops.empty());
    }
};

struct AdReviveCase {
    const char* name;
    AdSetup ads;
    bool revives;
    bool adShown;
};

class AdReviveScenarioTest : public AdScenarioTest, public ::testing::WithParamInterface<AdReviveCase> {};

struct PremiumReviveCase {
    const char* name;
    int premiumBelowCost;
    bool revives;
};

class PremiumReviveScenarioTest : public AdScenarioTest,
                                  public ::testing::WithParamInterface<PremiumReviveCase> {};

struct NoThanksAdCase {
    const char* name;
    int adPropability;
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
    EXPECT_EQ(run.Game().GetGameState() == GameState::Playing, c.revives && !c.adShown)
        << "without an ad the revive comes at once, with one only when it has been watched";
    if (!c.revives) {
        ExpectTheSequenceGoesOnWithoutARevive();
        EXPECT_FALSE(UIGameOverTimerWidget::boolHasUsedAd());
        return;
    }
    ASSERT_TRUE(run.RunUntil([this] { return run.Game().GetGameState() == GameState::Playing; }, 2.0));
    EXPECT_TRUE(UIGameOverTimerWidget::boolHasUsedAd()) << "the next revive of the run costs premium";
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
    PlayToGameOver(1);
    OnToTheRevive();
    ReviveWithTheAd();
    LandTricks(1);
    FailToGameOver();
    OnToTheRevive();
    ASSERT_EQ(Offered<UIModalAdOption>(), nullptr) << "a second advertisement revive";
    auto* revive = Offered<UIModalPremiumOption>();
    ASSERT_NE(revive, nullptr);
    const int cost = Resources::Load<UIGameOverTimerWidget>("ui/widgets/GameOverTimer")->costAmount;
    EXPECT_EQ(revive->cost, cost);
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

TEST_P(NoThanksAdScenarioTest, NoThanksOnTheReviveMayPlayAnAdAndTheSequenceGoesOnWhateverItsOutcome) {
    const NoThanksAdCase& c = GetParam();
    DialogAsset().adPropability = c.adPropability;
    SetUpAds(c.ads);
    PlayToGameOver(2);
    OnToTheRevive();
    run.Seconds(kDialogSettleSeconds);
    Tap(*Dialog().noThanksButton);
    EXPECT_EQ(ShownCount(RewardedPlacement()), c.adPlays ? 1 : 0);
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
    DialogAsset().adPropability = 99;
    SetUpAds({.adsAllowed = GetParam().adsAllowed});
    PlayToGameOver(2);
    TapNoThanks();
    TapNoThanks();
    ASSERT_TRUE(Shown("GameOverCoins"));
    WaitForTheCoinsCounted();
    auto* bonus = Offered<UIModalAdOption>();
    ASSERT_NE(bonus, nullptr);
    EXPECT_FALSE(bonus->isRewardedAd);
    const int multiplier = Fernix::GameSettings::ApplicationData::Data()->coinMultiplier;
    EXPECT_EQ(bonus->discription, fmt::format("{}x {}", multiplier, Localized("currency_coins")));
    TapOption(*bonus);
    const std::string interstitial =
        Placement(Fernix::Ads::ApplicationAdsData::Data()->unityads_interstitialId);
    EXPECT_EQ(ShownCount(interstitial), GetParam().adsAllowed ? 1 : 0);
    EXPECT_EQ(run.Game().GetGameState(), GameState::Stopped)
        << "the bonus does not wait for the interstitial";
    run.Seconds(3.0);
    EXPECT_EQ(GameOverDialog(), nullptr);
    EXPECT_EQ(stops, (std::vector<Stop>{{multiplier, 20}}));
    EXPECT_EQ(Coins(), 20 * multiplier);
    EXPECT_EQ(ShownCount(RewardedPlacement()), 0);
}

INSTANTIATE_TEST_SUITE_P(, CoinBonusScenarioTest,
                         ::testing::Values(CoinBonusCase{"WithTheInterstitial", true},
                                           CoinBonusCase{"WithoutAds", false}),
                         CaseName<CoinBonusCase>);

TEST_F(GameOverScenarioTest, ARestartOverTheSameDataKeepsTheCoinsAndTheHighScoreOfTheEndedGame) {
    DialogAsset().adPropability = 99;
    PlayToGameOver(3);
    TapNoThanks();
    TapNoThanks();
    TapNoThanks();
    ASSERT_EQ(run.Game().GetGameState(), GameState::Stopped);
    ASSERT_EQ(Coins(), 30);
    run.host->Quit();

    Skatepark::Testing::SkateparkRun restarted(data.Path());
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(GameplayScoreModule::GetHighScore(), 30);
    EXPECT_EQ(GameplayScoreModule::Score(), 0);
    EXPECT_EQ(restarted.Game().GetGameState(), GameState::Stopped);
    restarted.Seconds(2.0);
    EXPECT_EQ(Coins(), 30) << "an ended game is paid once, not again at the next start";
}
