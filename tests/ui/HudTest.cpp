// The widgets around the game: tap to play, the bottom-right column and its ready event, the balance,
// the score, timer and stage displays, the start-up cover and the button list.

#include "support/UiTest.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "economy/CurrencyManager.h"
#include "gameplay/modules/GameplayScoreModule.h"
#include "gameplay/modules/GameplayStageModule.h"
#include "gameplay/modules/GameplayTimerModule.h"
#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/StyledText.h"
#include "ui/gameover/UIModalGameOverModalWidget.h"
#include "ui/hud/StageDisplayWidget.h"
#include "ui/hud/TimerDisplayWidget.h"
#include "ui/hud/UIBottomRightButtonsWidget.h"
#include "ui/hud/UIButtonList.h"
#include "ui/hud/UIHudWidget.h"
#include "ui/text/UIText.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIButtonWidget.h"
#include "ui/widgets/UIManager.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Fernix;
using Fernix::Testing::UiTest;
using GameState = Core::GameplayObject::GameState;
using UI::UIBottomRightButtonsWidget;

namespace {

// Drives the widgets by touch, keys, game calls or raised events, then reads what their instances
// show. The fixture does not start the application itself because the tests need it in different
// states: the cover test catches it still loading, and the one about a missing HUD never starts
// it.
class HudTest : public UiTest {
protected:
    static const UI::ApplicationUIData& Settings() { return *UI::UIManager::Defaults(); }
    // Reads the image on the root of the button's instance, so the button must already have been
    // activated.
    static Platform::Sprite* SpriteOf(const UI::UIButtonWidget& button) {
        return button.instance->GetComponent<Platform::Image>()->GetSprite();
    }
    // A template whose root shows a styled text, for the displays.
    static Platform::GameObject* TextTemplate(const std::string& name) {
        Platform::GameObject* prefab = MakeTemplate(name);
        // A text with the Light style keeps the colour it was authored with, so a settings colour
        // read later from such a template was put there by the display under test.
        prefab->AddComponent<UI::UIText>()->fontColor = UI::UIText::FontColor::Light;
        return prefab;
    }
};

TEST_F(HudTest, ATapOnTheEmptyScreenOrSpaceOrReturnStartsAGameOnlyWhenNoneIsRunning) {
    StartApplication();
    Core::GameplayObject* game = Core::GameManager::GetGameplayObject();
    int plays = 0;
    // The handler stays on the event for the whole test and writes to the same counter, which is
    // why the counter is set back to 0 before each input.
    Core::GameplayObject::OnPlay().Add([&] { ++plays; });
    struct Case {
        GameState state;
        bool starts;
    };
    // The three inputs are kept as functions so that each one runs against all four states, twelve
    // combinations in all.
    const std::vector<std::function<void()>> starts{
        [&] { Tap({360, 800}); }, [&] { PressKey(Platform::KeyCode::Space); },
        [&] { PressKey(Platform::KeyCode::Return); }};
    for (const auto& start : starts)
        for (const Case& c : {Case{GameState::Stopped, true}, Case{GameState::Succeeded, true},
                              Case{GameState::Playing, false}, Case{GameState::GameOver, false}}) {
            // Writing the state directly spares the test from playing a game to its end, and
            // undoes whatever the previous input did to the state.
            game->gameState = c.state;
            plays = 0;
            start();
            EXPECT_EQ(plays, c.starts ? 1 : 0) << "state " << static_cast<int>(c.state);
        }
    // Space and Return have just been shown to start a game from Stopped, so a count of 0 here can
    // only come from the key and not from the state.
    game->gameState = GameState::Stopped;
    plays = 0;
    PressKey(Platform::KeyCode::A);
    EXPECT_EQ(plays, 0) << "other keys";
}

TEST_F(HudTest, ColumnButtonsTakeTheEndSpritesInTheOrderTheyWereAdded) {
    StartApplication();
    UIBottomRightButtonsWidget* column = UIBottomRightButtonsWidget::instance();
    ASSERT_NE(column, nullptr);
    auto* icon = Platform::Resources::Load<Platform::Sprite>("ui/sprites/GiftIcon");
    // Counted before anything is added, so the indices below hold however many buttons the content
    // brings.
    int pressed = 0;
    // The game's content already put its own buttons (park, settings) at the bottom of the column.
    const int contentButtons = column->GetTransform()->ChildCount();
    // The later check that the first added button turns into a middle one needs at least one
    // button below it.
    ASSERT_GT(contentButtons, 0);
    UI::UIButtonWidget* first = column->AddButton([&] { ++pressed; }, icon);
    ASSERT_NE(first, nullptr);
    // A new button becomes the last child: with two content buttons at indices 0 and 1 it gets
    // index 2. Being last in child order means being at the top of the column.
    ASSERT_EQ(first->GetTransform()->GetSiblingIndex(), contentButtons);
    EXPECT_EQ(SpriteOf(*first), column->topButtonSprite.Get())
        << "the newest button is the top of the column";
    // Only the first button gets a callback, so the single press at the end can be counted without
    // the others taking part.
    UI::UIButtonWidget* second = column->AddButton(nullptr, icon);
    UI::UIButtonWidget* third = column->AddButton(nullptr, icon);
    // Sprites are not fixed when a button is added. The first one had the top sprite a moment ago
    // and must have been given the middle one when another button came above it.
    EXPECT_EQ(SpriteOf(*first), column->middleButtonSprite.Get());
    EXPECT_EQ(SpriteOf(*second), column->middleButtonSprite.Get());
    EXPECT_EQ(SpriteOf(*third), column->topButtonSprite.Get());
    EXPECT_EQ(third->GetTransform()->GetSiblingIndex(), contentButtons + 2);
    // The icon is found by position, as child 0 of the button's own object, so a template that
    // puts another child first would break this lookup.
    EXPECT_EQ(first->GetButton()
                  ->GetTransform()
                  .GetChild(0)
                  ->GetGameObject()
                  ->GetComponent<Platform::Image>()
                  ->GetSprite(),
              icon);
    first->GetButton()->Press();
    EXPECT_EQ(pressed, 1);
}

TEST_F(HudTest, TheColumnIsReadyOnceForThoseListeningBeforeIt) {
    StartApplication();
    // Works on a copy so that activating it does not touch the loaded asset, and so that a second
    // column goes through its start while the test is listening.
    auto* column = Platform::Asset::Copy(
        *Platform::Resources::Load<UIBottomRightButtonsWidget>("ui/widgets/ButtonColumn"));
    // Events are collected as pointers rather than counted, which also proves that the event hands
    // over the right column.
    std::vector<UIBottomRightButtonsWidget*> early, late;
    UIBottomRightButtonsWidget::OnReady().Add(
        [&](UIBottomRightButtonsWidget* ready) { early.push_back(ready); });
    column->Activate();
    // The new column takes over as the current instance at once, before it has reported itself
    // ready.
    EXPECT_EQ(UIBottomRightButtonsWidget::instance(), column);
    // The event is delayed: nothing after 0.05 seconds, but it has come by 0.15. Code that listens
    // shortly after the activation therefore still hears it.
    RunSeconds(0.05);
    EXPECT_TRUE(early.empty());
    RunSeconds(0.1);
    EXPECT_EQ(early, std::vector<UIBottomRightButtonsWidget*>{column});
    // Joins after the event has gone out. It is not repeated for latecomers, and the further half
    // second also shows that the early listener is not called twice.
    UIBottomRightButtonsWidget::OnReady().Add(
        [&](UIBottomRightButtonsWidget* ready) { late.push_back(ready); });
    RunSeconds(0.5);
    EXPECT_TRUE(late.empty());
    EXPECT_EQ(early.size(), 1u);
}

// The column's rule is "while not playing", and the game's state events keep it to it.
TEST_F(HudTest, TheColumnGoesWhenAGameStartsAndComesBackOnlyOnceItHasStopped) {
    StartApplication();
    Core::GameplayObject* game = Core::GameManager::GetGameplayObject();
    const UIBottomRightButtonsWidget* column = UIBottomRightButtonsWidget::instance();
    ASSERT_NE(column, nullptr);
    EXPECT_FALSE(column->IsHidden);
    // Looks the dialog up anew on each call, because it appears some time after the game over and
    // a different one comes in the second round. Gives null while there is none.
    auto gameOverDialog = [] {
        for (const auto& dialog : UI::UIModalWidget::GetActiveModals())
            if (auto* gameOver = dynamic_cast<UIModalGameOverModalWidget*>(dialog.Get())) return gameOver;
        return static_cast<UIModalGameOverModalWidget*>(nullptr);
    };
    // The order matters: the revived round leaves the game playing, and the second round carries
    // on with that same game.
    for (const bool revive : {true, false}) {
        SCOPED_TRACE(revive ? "revived" : "stopped");
        // Starts a game in the first round only; in the second the revived one is still running.
        if (!game->IsPlaying()) game->CallStartGame();
        RunSeconds(0.5);
        EXPECT_TRUE(column->IsHidden) << "hidden while playing";
        game->CallGameOver();
        // Polls for up to 6 seconds (60 steps of 0.1) instead of relying on an exact delay, then
        // the second after the loop lets the dialog settle.
        for (int wait = 0; wait < 60 && !gameOverDialog(); ++wait)
            RunSeconds(0.1);
        RunSeconds(1.0);
        UIModalGameOverModalWidget* dialog = gameOverDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(column->IsHidden) << "the game-over dialog keeps it hidden";
        if (revive) {
            dialog->Close();
            // Closing the dialog takes away one reason to hide the column, but the game is playing
            // again, so the column must not flash back in between.
            game->CallRetry(GameState::Playing, 0.0f);
        } else {
            // Steps through the dialog until it has gone, with 1.5 seconds for each step and at
            // most five steps, so a dialog that never ends fails the check below instead of
            // hanging the test.
            for (int step = 0; step < 5 && gameOverDialog(); ++step) {
                dialog->AdvanceSequence();
                RunSeconds(1.5);
            }
        }
        RunSeconds(1.0);
        EXPECT_EQ(gameOverDialog(), nullptr);
        // The flag doubles as the expected value: revived means playing, so hidden; stopped means
        // visible.
        EXPECT_EQ(column->IsHidden, revive) << "back only once the game has stopped";
    }
}

TEST_F(HudTest, TheMenuShowsBothBalancesWithTheirIconsAndFollowsEveryPayment) {
    using Currency::CurrencyManager;
    using Currency::CurrencyType;
    StartApplication();
    const UI::UIWidget* balance = ActiveWidget("Balance");
    ASSERT_TRUE(balance && balance->instance);
    // Reads the text afresh on every call; the names passed in are those of child objects in the
    // balance template.
    const auto shown = [balance](const char* part) {
        return balance->instance->GetTransform().Find(part)->GetGameObject()->GetComponent<Platform::StyledText>()->Text();
    };
    EXPECT_EQ(shown("coins"), "<sprite name=\"normal_sprite\"> 0");
    CurrencyManager::AddCurrency(CurrencyType::Normal, 250);
    CurrencyManager::AddCurrency(CurrencyType::Premium, 7);
    // The display catches up on the next frame, so one frame has to pass before the new amounts
    // can be read.
    RunFrames(1);
    EXPECT_EQ(shown("coins"), "<sprite name=\"normal_sprite\"> 250");
    EXPECT_EQ(shown("premium"), "<sprite name=\"premium_sprite\"> 7");
    // Spends 100 of the 250, which leaves 150. A payment must reach the display just as income
    // does.
    ASSERT_TRUE(CurrencyManager::DoTransaction(CurrencyType::Normal, 100));
    RunFrames(1);
    EXPECT_EQ(shown("coins"), "<sprite name=\"normal_sprite\"> 150");
}

TEST_F(HudTest, TheScoreCountsUpToEachNewScoreWithinAFewTenthsOfASecond) {
    StartApplication();
    UI::UIWidget* display = ActiveWidget("ScoreDisplay");
    ASSERT_NE(display, nullptr);
    const auto* text = display->instance->GetComponent<UI::UIText>();
    EXPECT_EQ(text->Text(), "000");
    Core::GameplayModules::GameplayScoreModule::SetScore(7);
    // Lets the count to 7 finish, so that the next one is known to start from 007.
    RunSeconds(0.5);
    EXPECT_EQ(text->Text(), "007");
    Core::GameplayModules::GameplayScoreModule::SetScore(12);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 33; ++frame) {
        RunFrames(1);
        shown.push_back(text->Text());
    }
    EXPECT_EQ(shown.back(), "012");
    // Comparing strings works as comparing numbers here because the scores are padded to three
    // digits; unpadded, 12 would sort before 7.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // Counts frames, not different values: at least three of the 33 must show something from 008
    // to 011. A jump straight from 007 to 012 would give none.
    EXPECT_GE(std::count_if(shown.begin(), shown.end(),
                            [](const std::string& s) { return s > "007" && s < "012"; }),
              3)
        << "the score rises through the values between";
}

TEST_F(HudTest, TheTimerTurnsToTheWarningColourFromTenDown) {
    StartApplication();
    auto* timer = Platform::Asset::Create<Core::Gameplaymodules::UI::TimerDisplayWidget>();
    timer->widgetPrefab = TextTemplate("timer");
    UI::UIHudWidget::AddWidgetToHud(timer);
    ASSERT_NE(timer->instance.Get(), nullptr);
    struct Case {
        int timeLeft;
        const char* text;
        bool warning;
    };
    // 11 and 10 lie on either side of the limit, and 5 shows that the warning lasts below it and
    // that the text is padded to two digits. The event is raised by hand, so no timer has to run.
    for (const Case& c : {Case{11, "11", false}, Case{10, "10", true}, Case{5, "05", true}}) {
        Core::GameplayModules::GameplayTimerModule::OnTimeChange().Raise(c.timeLeft);
        const auto* text = timer->instance->GetComponent<UI::UIText>();
        EXPECT_EQ(text->Text(), c.text);
        EXPECT_EQ(text->GetColor(), c.warning ? Settings().noColor : Settings().darkFontColor) << c.timeLeft;
    }
}

TEST_F(HudTest, TheStageSliderClosesMostOfTheWayToItsTargetInAFifthOfASecond) {
    StartApplication();
    Platform::GameObject* prefab = MakeTemplate("stage");
    prefab->AddComponent<Platform::Slider>();
    auto* stage = Platform::Asset::Create<Core::Gameplaymodules::UI::StageDisplayWidget>();
    stage->widgetPrefab = prefab;
    UI::UIHudWidget::AddWidgetToHud(stage);
    ASSERT_NE(stage->progressSlider.Get(), nullptr);
    Core::GameplayStageModule::GetProgressEvent().Raise(1.0f);
    RunSeconds(0.2);
    // Accepts 0.60 to 0.66, so the slider must still be on its way: a jump straight to 1 fails,
    // and so does one that has hardly moved.
    EXPECT_NEAR(stage->progressSlider->Value(), 0.63f, 0.03f);
}

TEST_F(HudTest, TheStartupCoverFadesOutOnceTheGameIsReady) {
    // With false the call returns while loading is still going on, which is the only time the
    // cover can be seen.
    StartApplication(false);
    UI::UIWidget* cover = ActiveWidget("StartupCover");
    ASSERT_NE(cover, nullptr);
    ASSERT_NE(cover->instance.Get(), nullptr);
    EXPECT_TRUE(cover->instance->ActiveInHierarchy()) << "it covers the loading";
    // Advances frame by frame and stops as soon as the game is alive, so the fade is timed from
    // that moment. The assertion after it keeps a game that never got ready apart from a cover
    // that never left.
    for (int frame = 0; frame < 80 && !Core::GameManager::GameAlive(); ++frame) RunFrames(1);
    ASSERT_TRUE(Core::GameManager::GameAlive());
    RunSeconds(0.7); // its fade
    EXPECT_EQ(cover->instance.Get(), nullptr);
    EXPECT_EQ(ActiveWidget("StartupCover"), nullptr);
}

TEST_F(HudTest, WithoutAHudWidgetsAreNotAddedToIt) {
    // The application has not been started, so there is no HUD to add to. The call must then leave
    // the widget untouched, without an instance or a transition.
    UI::UIWidget* widget = UI::UIWidget::New(MakeTemplate("orphan"));
    UI::UIHudWidget::AddWidgetToHud(widget);
    EXPECT_EQ(widget->instance.Get(), nullptr);
    EXPECT_EQ(widget->GetTransition(), nullptr) << "the widget was not activated";
}

TEST_F(HudTest, AButtonListNumbersItsButtonsAndRunsTheirCallbacks) {
    StartApplication();
    // The list is built by hand on a bare object with a rectangle, with no widget or template
    // around it.
    auto* list = Platform::GameObject::Create("list", Platform::TypeOf<Platform::RectTransform>())
                     ->AddComponent<UI::Internal::UIButtonList>();
    int clicked = 0;
    Platform::Button* first = list->AddButtonToList(nullptr, [&] { ++clicked; });
    Platform::Button* second = list->AddButtonToList(nullptr, nullptr);
    EXPECT_EQ(first->GetGameObject()->Name(), "UIButtonListButton [0]");
    EXPECT_EQ(second->GetGameObject()->Name(), "UIButtonListButton [1]");
    EXPECT_EQ(second->GetTransform().Parent(), &list->GetTransform());
    EXPECT_EQ(first->GetGameObject()->GetComponent<Platform::Image>()->GetSprite(),
              Settings().buttonBackground.Get());
    first->Press();
    // A button without a callback can be pressed; the press does nothing and the count stays at 1.
    second->Press();
    EXPECT_EQ(clicked, 1);
}

} // namespace
