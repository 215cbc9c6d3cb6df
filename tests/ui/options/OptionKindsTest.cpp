// The option kinds on the game's own dialog: premium options pay or open the shop, ad options run
// their success steps as their ad kind says, the back option runs only its own callback, and the
// revive option revives at once.

#include "../support/UiTest.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "economy/CurrencyManager.h"
#include "platform/ads/HeadlessAdNetwork.h"
#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/StyledText.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/modal/options/UIModalAdOption.h"
#include "ui/modal/options/UIModalBackOption.h"
#include "ui/modal/options/UIModalPremiumOption.h"
#include "ui/modal/options/UIModalReviveOption.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"

#include <string>
#include <vector>

using namespace Fernix;
using Currency::CurrencyManager;
using Currency::CurrencyType;
using Fernix::Testing::UiTest;
using GameState = Core::GameplayObject::GameState;
using UI::UIModalWidget;

namespace {

// Placement names as the headless network lists them in ShownAds. kRewarded is also the key under
// which a test chooses how the ad ends.
constexpr const char* kRewarded = "Android_rewardedVideo";
constexpr const char* kInterstitial = "Android_video";

class OptionKindsTest : public UiTest {
protected:
    OptionKindsTest() { StartApplication(); }

    // A default dialog with the option, added to close on success, once it has shown.
    UIModalWidget& OpenWith(ModalOption* option) {
        // The option is added before Activate, so it is there when the dialog is built. Hide with
        // false as its first argument brings the dialog in, and the half second of frames lets it
        // finish showing before a test reads colours or presses.
        UIModalWidget* dialog = UIModalWidget::New();
        dialog->AddOption(option, true);
        dialog->Activate();
        dialog->Hide(false, nullptr, false);
        RunSeconds(0.5);
        return *dialog;
    }
    // Compares addresses and never reads the dialog itself, so a dialog that has closed meanwhile
    // simply gives false.
    static bool IsOpen(const UIModalWidget& dialog) {
        for (const auto& open : UIModalWidget::GetActiveModals())
            if (open.Get() == &dialog) return true;
        return false;
    }
    static const UI::ApplicationUIData& Settings() { return *UI::UIManager::Defaults(); }
    // Reads the built instance without a null check, so the option must have gone through OpenWith
    // first; the same holds for Label.
    static Platform::Color Background(const ModalOption& option) {
        return option.instance->GetComponent<Platform::Image>()->GetColor();
    }
    static std::string Label(const ModalOption& option) {
        return option.instance->GetComponentInChildren<Platform::StyledText>(true)->Text();
    }
    static Platform::HeadlessAdNetwork& Network() { return *Platform::AdNetwork::Headless(); }
    // Adds the difference to the current balance, so it works from whatever an earlier round left.
    // After an unaffordable round leaves 3, setting 5 adds 2; after a payment leaves 0, setting 8
    // adds 8.
    static void SetPremium(std::int32_t balance) {
        CurrencyManager::AddCurrency(CurrencyType::Premium,
                                     balance - CurrencyManager::GetAmountOf(CurrencyType::Premium));
    }
};

TEST_F(OptionKindsTest, APremiumOptionPaysWhenAffordableAndOpensTheShopWhenNot) {
    struct Case {
        std::int32_t balance;
        bool affordable;
    };
    // The price is 5 in each round: 3 is too little, 5 is the exact boundary that must still count
    // as affordable, and 8 leaves change.
    for (const Case& c : {Case{3, false}, Case{5, true}, Case{8, true}}) {
        SCOPED_TRACE("balance " + std::to_string(c.balance));
        SetPremium(c.balance);
        int shopOpened = 0, succeeded = 0;
        // The hook captures this round's counter by reference, so each round has to assign a new
        // one before it presses.
        CurrencyManager::OpenCurrencyMenu() = [&] { ++shopOpened; };
        auto* option = UI::UIModalPremiumOption::New(5, [&] { ++succeeded; });
        UIModalWidget& dialog = OpenWith(option);
        EXPECT_EQ(Label(*option), "<sprite name=\"premium_sprite\"> 5");
        Platform::Color expected = Settings().okColor;
        // Only the alpha comes from the button's disabled colour; red, green and blue stay those
        // of okColor. The option looks disabled while its button stays interactable, because the
        // press is what leads to the shop.
        if (!c.affordable) expected.a = option->GetButton()->Colors().disabledColor.a;
        EXPECT_EQ(Background(*option), expected);
        EXPECT_TRUE(option->GetButton()->IsInteractable()) << "an unaffordable option can still be pressed";
        // The currency sprite is written into the label as a tag, so the separate icon object
        // stays inactive.
        EXPECT_FALSE(option->iconImage->GetGameObject()->ActiveSelf());

        option->GetButton()->Press();
        RunSeconds(1.0);
        EXPECT_EQ(succeeded, c.affordable ? 1 : 0);
        EXPECT_EQ(shopOpened, c.affordable ? 0 : 1);
        // Balances 5 and 8 end at 0 and 3, while 3 stays untouched because a failed attempt must
        // not take a part payment.
        EXPECT_EQ(CurrencyManager::GetAmountOf(CurrencyType::Premium),
                  c.affordable ? c.balance - 5 : c.balance);
        EXPECT_EQ(IsOpen(dialog), !c.affordable) << "only a payment closes the dialog";
        // The unaffordable round leaves its dialog open, so it is cleared away here before the
        // next round opens another.
        UIModalWidget::CloseAllModals();
        RunSeconds(1.0);
    }
}

TEST_F(OptionKindsTest, APremiumOptionWithoutAShopHookOnlyFails) {
    SetPremium(0);
    int succeeded = 0;
    // No shop hook is assigned in this test. With a balance of 0 against a price of 5 the press
    // takes the failing path and has to get through it without one.
    auto* option = UI::UIModalPremiumOption::New(5, [&] { ++succeeded; });
    UIModalWidget& dialog = OpenWith(option);
    option->GetButton()->Press();
    RunSeconds(1.0);
    EXPECT_EQ(succeeded, 0);
    EXPECT_TRUE(IsOpen(dialog));
}

TEST_F(OptionKindsTest, ARewardedOptionSucceedsOnlyWhenItsAdFinishes) {
    struct Case {
        Platform::AdShowResult result;
        int successes;
    };
    for (const Case& c : {Case{Platform::AdShowResult::Finished, 1}, Case{Platform::AdShowResult::Skipped, 0},
                          Case{Platform::AdShowResult::Failed, 0}}) {
        SCOPED_TRACE("result " + std::to_string(static_cast<int>(c.result)));
        // The outcome is fixed for the placement before the press, since the press only requests
        // the ad and the result arrives in later frames.
        Network().SetResult(kRewarded, c.result);
        int succeeded = 0;
        // SetRewardAd switches the option to the rewarded placement and hands back the option
        // itself. Without it the option would request the interstitial and succeed at once, as the
        // next test shows.
        UI::UIModalAdOption* option = &UI::UIModalAdOption::New("Watch", [&] { ++succeeded; })->SetRewardAd();
        UIModalWidget& dialog = OpenWith(option);
        // Ads of earlier rounds stay in the list, so the check is for one more than before: the
        // count goes from 0 to 1, then to 2, then to 3.
        const std::size_t shownBefore = Network().ShownAds().size();
        option->GetButton()->Press();
        EXPECT_EQ(succeeded, 0) << "the reward waits for the ad";
        // This has to be an ASSERT, because the next line calls back(), which is undefined on an
        // empty list.
        ASSERT_EQ(Network().ShownAds().size(), shownBefore + 1);
        EXPECT_EQ(Network().ShownAds().back(), kRewarded);
        RunSeconds(1.0);
        EXPECT_EQ(succeeded, c.successes);
        EXPECT_EQ(IsOpen(dialog), c.successes == 0) << "an ad that did not finish leaves the dialog open";
        UIModalWidget::CloseAllModals();
        RunSeconds(1.0);
    }
}

TEST_F(OptionKindsTest, AnInterstitialOptionSucceedsRightAfterRequestingItsAd) {
    int succeeded = 0;
    auto* option = UI::UIModalAdOption::New("Continue", [&] { ++succeeded; });
    OpenWith(option);
    option->GetButton()->Press();
    // No frame runs between the press and this check, so success cannot be waiting for the ad's
    // result. Comparing the whole list below also shows that neither starting up nor opening the
    // dialog requested an ad.
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(Network().ShownAds(), std::vector<std::string>{kInterstitial});
}

TEST_F(OptionKindsTest, AnAdOptionLeadsWithTheAdIconOnOkColor) {
    auto* option = UI::UIModalAdOption::New("Watch", nullptr);
    OpenWith(option);
    EXPECT_EQ(Background(*option), Settings().okColor);
    // Index 0 makes the icon the first among its siblings, which puts it ahead of the label.
    EXPECT_EQ(option->iconImage->GetTransform().GetSiblingIndex(), 0);
    EXPECT_TRUE(option->iconImage->GetGameObject()->ActiveSelf()) << "the game shows ads";
    EXPECT_EQ(option->iconImage->GetSprite(), Settings().adIcon.Get());
    EXPECT_EQ(Label(*option), "Watch");
}

TEST_F(OptionKindsTest, ABackOptionRunsOnlyTheCallbackItWasMadeWith) {
    int called = 0, appended = 0;
    auto* option = UI::UIModalBackOption::New("Back", [&] { ++called; });
    UIModalWidget& dialog = OpenWith(option);
    // Appended after the option was made, so this step is in the list but not in the callback
    // given to New. A click that ran the list would raise appended to 1.
    option->onSucessCallback += [&] { ++appended; };
    EXPECT_EQ(Background(*option), Settings().okColor);
    EXPECT_EQ(option->iconImage->GetTransform().GetSiblingIndex(), 0);
    EXPECT_TRUE(option->iconImage->GetGameObject()->ActiveSelf());
    EXPECT_EQ(option->iconImage->GetSprite(), Settings().backIcon.Get());
    EXPECT_EQ(option->iconImage->GetTransform().LocalScale(), Platform::Vector3(1.2f, 1.2f, 1.2f));

    option->GetButton()->Press();
    RunSeconds(1.0);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(appended, 0);
    EXPECT_TRUE(IsOpen(dialog)) << "closing on success is a step the click does not run";
    EXPECT_TRUE(Network().ShownAds().empty());
}

TEST_F(OptionKindsTest, AReviveOptionRevivesAtOnceWithoutAnAd) {
    Core::GameplayObject* game = Core::GameManager::GetGameplayObject();
    game->CallStartGame();
    game->CallGameOver(GameState::GameOver, 0.0f);
    RunFrames(2);
    // Stops here if the game is not over, since reviving from another state would prove nothing
    // about the option.
    ASSERT_EQ(game->GetGameState(), GameState::GameOver);
    int revived = 0;
    Core::GameplayObject::OnRetryAfterGameOver().Add([&] { ++revived; });

    auto* option = Platform::Asset::Create<UIModalReviveOption>();
    // This option is created without a New that takes a label, so its text comes from a key. The
    // key must be set before the dialog builds the button; in the English set up by
    // PrepareUiContext it reads "Revive".
    option->buttonText.Setkey("revive_button");
    OpenWith(option);
    EXPECT_EQ(Label(*option), "Revive");
    ASSERT_TRUE(option->GetButton()->IsInteractable());
    // A copy of the list, taken just before the press, so that ads shown earlier do not count
    // against the option.
    const std::vector<std::string> shownBefore = Network().ShownAds();
    option->GetButton()->Press();
    // Checked with no frame in between: the retry event and the return to Playing both happen
    // inside Press.
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(game->GetGameState(), GameState::Playing);
    EXPECT_EQ(Network().ShownAds(), shownBefore);
}

} // namespace
