// The game's ads as a player meets them in the window: its ads manager asks, the desktop's
// network plays them over the game, and the player's choice comes back as the game's callbacks.

#include "support/GameWindowFixture.h"

#include "ads/AdsManager.h"
#include "desktop/ads/AdLayout.h"
#include "desktop/ads/AdOverlayRenderer.h"
#include "desktop/ads/AdTexts.h"
#include "localization/LocalizationManager.h"

using namespace Fernix::Desktop;
using namespace Fernix::Platform;

namespace {

// Both the game's callbacks and the picture are checked, because a callback can fire while the
// card still covers the game. GoogleTest builds a new fixture for each test, so the counters start
// at zero.
class GameAdsTest : public GameWindowFixture {
protected:
    void ShowRewardAd() {
        // The callbacks capture the fixture, so they must not run after the test has ended.
        Fernix::Ads::AdsManager::ShowRewardAd([this] { ++rewarded; }, [this] { ++closed; },
                                              [this] { ++failed; });
    }
    // The full-screen ad's backdrop and its title's ink.
    bool AdOnScreen() {
        // Two signs must agree: the corner pixel proves the backdrop reaches the edge, and over
        // 150 near-white pixels prove the card's title is drawn on it.
        const Picture picture = Capture();
        return Near(PixelAt(picture, {4, 4}), Color32(AdColours::kBackdrop)) &&
               PixelsNear(picture, layout.Title(), Color32(255, 255, 255, 255), 35) > 150;
    }
    void ClickClose() {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            PushMouse(type, layout.CloseButton().Center());
    }
    const AdLayout layout{kShipped};
    const AdTimings timings;
    int rewarded = 0, closed = 0, failed = 0;
};

TEST_F(GameAdsTest, ARewardedAdRewardsWhenWatchedToTheEndAndOnlyClosesWhenClosedEarly) {
    // The wait comes before the first request only; the second ad below is asked for with no
    // further wait.
    Seconds(timings.readySeconds);
    ShowRewardAd();
    EXPECT_TRUE(AdOnScreen());
    Seconds(timings.adSeconds);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(rewarded, 1);

    ShowRewardAd();
    Seconds(1.0);
    ClickClose();
    EXPECT_FALSE(AdOnScreen());
    // The counts run over both ads. A total of one close means the two ads did not both report
    // one, and the reward staying at one means the early close paid nothing.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(failed, 0);
}

TEST_F(GameAdsTest, AnInterstitialPlaysOverTheGameAndEndsByItself) {
    Seconds(timings.readySeconds);
    // This call takes no callbacks, so the screen is the only evidence of the ad's start and end.
    Fernix::Ads::AdsManager::ShowInterstitialAd();
    EXPECT_TRUE(AdOnScreen());
    Seconds(timings.adSeconds);
    EXPECT_FALSE(AdOnScreen());
}

} // namespace

TEST_F(GameAdsTest, TheAdCardsSpeakThePlayersLanguageWithTheSecondsInPlace) {
    struct Case {
        SystemLanguage language;
        const char* badge;
        const char* title;
        const char* rewardIn;
        const char* endsIn;
    };
    const Case cases[] = {
        {SystemLanguage::English, "AD", "Test ad", "Reward in 3 s", "Ad ends in 12 s"},
        {SystemLanguage::German, "ANZEIGE", "Testanzeige", "Belohnung in 3 s", "Anzeige endet in 12 s"},
        {SystemLanguage::French, "PUB", "Publicité test", "Récompense dans 3 s", "Fin de la pub dans 12 s"},
    };
    const AdTexts english;
    for (const Case& c : cases) {
        // The language is set before the texts are built, so the lookup finds this case's language
        // whether it runs at construction or at each call.
        Fernix::Localization::LocalizationManager::SetCurrentLang(c.language);
        const AdTexts texts(Skatepark::LocalizedText);
        const std::string name = SystemLanguageName(c.language);
        EXPECT_EQ(texts.Badge(false), c.badge) << name;
        EXPECT_EQ(texts.Title(), c.title) << name;
        EXPECT_EQ(texts.Countdown(true, 3), c.rewardIn) << name;
        EXPECT_EQ(texts.Countdown(false, 12), c.endsIn) << name;
        // Comparing two truths checks both directions: English must match the built-in words, and
        // German and French must differ, so a missing translation that falls back to English fails
        // here.
        for (const bool rewarded : {false, true})
            EXPECT_EQ(texts.Detail(rewarded) == english.Detail(rewarded), c.language == SystemLanguage::English)
                << name;
        EXPECT_EQ(texts.BannerDetail() == english.BannerDetail(), c.language == SystemLanguage::English) << name;
        EXPECT_EQ(texts.Badge(true) == english.Badge(true), c.language == SystemLanguage::English) << name;
    }
    // Without the game's texts, and for a key it lacks, the words are English.
    EXPECT_EQ(english.Countdown(true, 3), "Reward in 3 s");
    // A lookup that finds nothing for every key stands for a game lacking the text.
    EXPECT_EQ(AdTexts([](const std::string&) { return std::nullopt; }).Title(), "Test ad");
}
