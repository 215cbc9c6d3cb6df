#pragma once
// The game at its game-over dialog, played like a player who taps its buttons where they are on
// screen, with what a game's end paid and the ads the game asked for.

#include "ScenarioTest.h"

#include "ads/AdsManager.h"
#include "ads/ApplicationAdsData.h"
#include "core/utilities/PrefabComponent.h"
#include "economy/CurrencyManager.h"
#include "gameplay/modules/GameplayScoreModule.h"
#include "localization/LocalizationKey.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/HeadlessAdNetwork.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/StyledText.h"
#include "ui/modal/options/UIModalAdOption.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace Skatepark::Testing {

// One end of a game: the multiplier it was ended with and the score it paid out.
struct Stop {
    int multiplier;
    int score;
    bool operator==(const Stop&) const = default;
};

inline void PrintTo(const Stop& stop, std::ostream* out) {
    *out << stop.score << " x" << stop.multiplier;
}

class GameOverScenarioTest : public ScenarioTest {
protected:
    GameOverScenarioTest() {
        Fernix::Core::GameplayObject::OnStopAfterGameOverWithMultiplier().Add([this](int multiplier) {
            stops.push_back({multiplier, Fernix::Core::GameplayModules::GameplayScoreModule::Score()});
        });
    }
    // A quit during a game over ends the game, which notes a stop: the run quits while `stops` lives.
    ~GameOverScenarioTest() override {
        if (!run.host->HasQuit()) run.host->Quit();
    }

    static Fernix::Platform::HeadlessAdNetwork& Network() { return *Fernix::Platform::AdNetwork::Headless(); }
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
    static int Coins() {
        return Fernix::Currency::CurrencyManager::GetAmountOf(Fernix::Currency::CurrencyType::Normal);
    }
    static int Premium() {
        return Fernix::Currency::CurrencyManager::GetAmountOf(Fernix::Currency::CurrencyType::Premium);
    }
    static std::string Localized(const char* key) {
        return Fernix::Localization::LocalizationKey(key).ToString();
    }

    // The clone of a content of the dialog, by its template's name, while it is shown.
    static Fernix::Platform::GameObject* Shown(const std::string& content) {
        Fernix::Platform::GameObject* clone = Fernix::Platform::GameObject::Find(content + "(Clone)");
        return clone && clone->ActiveInHierarchy() ? clone : nullptr;
    }
    template <class T> static T* Part(const std::string& content, const std::string& id) {
        Fernix::Platform::GameObject* clone = Shown(content);
        auto* indexer = clone ? clone->GetComponent<PrefabComponentIndexer>() : nullptr;
        return indexer ? dynamic_cast<T*>(indexer->GetComponentForID(id)) : nullptr;
    }
    static std::string TextOf(const std::string& content, const std::string& id) {
        const auto* text = Part<Fernix::Platform::StyledText>(content, id);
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
        TapTheRevive<Fernix::UI::UIModalAdOption>();
        ASSERT_TRUE(run.RunUntil(
            [this] { return run.Game().GetGameState() == Fernix::Core::GameplayObject::GameState::Playing; },
            2.0))
            << "the revive did not resume the game";
    }
    void WaitForTheCoinsCounted() {
        const std::string counted =
            fmt::format("+{} {}", run.Game().CalculateGainedCoins(), Localized("currency_coins"));
        EXPECT_TRUE(run.RunUntil([&] { return TextOf("GameOverCoins", "coins") == counted; }, 5.0))
            << "the counter shows " << TextOf("GameOverCoins", "coins") << ", not " << counted;
    }

    // Nothing on the way logged a warning or an error, but for the expected ones, which were logged.
    void TearDown() override {
        for (const Fernix::Platform::LogLine& line : run.log.Lines())
            if (line.level != Fernix::Platform::LogLevel::Info &&
                std::find(expectedErrors.begin(), expectedErrors.end(), line.text) == expectedErrors.end())
                ADD_FAILURE() << line.text;
        for (const std::string& expected : expectedErrors)
            EXPECT_TRUE(run.log.Contains(expected)) << expected;
    }

    std::vector<Stop> stops;
    std::vector<std::string> expectedErrors;
};

} // namespace Skatepark::Testing
