// The widget model: making widgets from templates, registration and draw order, showing and hiding
// with their callbacks and reverts, conditional display, the indexer, buttons and authored calls.

#include "support/UiTest.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/text/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/events/PersistentEvent.h"
#include "ui/transitions/UITransition.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIButtonWidget.h"
#include "ui/widgets/UIIndexer.h"
#include "ui/widgets/UIManager.h"
#include "ui/widgets/UIWidget.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace Fernix;
using Fernix::Testing::UiTest;
using UI::UIWidget;

namespace {

// The tests differ in whether they call StartApplication: with it there is a UI manager that gives
// an activated widget its clone, without it a widget has to cope alone. Transitions need frames to
// play, so the tests call RunFrames before they look at the end state of a show or hide.
class WidgetTest : public UiTest {
protected:
    // The condition is set before Activate so that the activation already sees it. The result of
    // New is used unchecked, so the name must lead to a template that New accepts, which means one
    // with a rectangle.
    UIWidget& Activated(const std::string& name,
                        UIWidget::OnlyShowWhen when = UIWidget::OnlyShowWhen::AlwaysShow) {
        UIWidget* widget = UIWidget::New(MakeTemplate(name));
        widget->onlyShowWhen = when;
        widget->Activate();
        return *widget;
    }
    // False both for a widget without a clone and for a clone that is switched off; a test that
    // has to tell the two apart must look at instance itself.
    static bool CloneActive(const UIWidget& widget) {
        return widget.instance && widget.instance->ActiveSelf();
    }
    // How often the manager's list holds the widget.
    static long Registered(const UIWidget* widget) {
        // Needs a started application, because the manager is used unchecked. Counting instead of
        // searching lets a test tell a missing widget (0) from one that was registered twice (2).
        const auto& list = UI::UIManager::Instance()->widgetList;
        return std::count_if(list.begin(), list.end(),
                             [widget](const auto& entry) { return entry.Get() == widget; });
    }
};

TEST_F(WidgetTest, NewTakesTheTemplatesAnchorsAndRefusesTemplatesWithoutRectangle) {
    // The bare Transform, in place of a RectTransform, is what makes New refuse. Both overloads
    // must answer null, so callers have to check the result.
    Platform::GameObject* plain =
        Platform::GameObject::CreateDetached("plain", Platform::TypeOf<Platform::Transform>());
    EXPECT_EQ(UIWidget::New(plain), nullptr);
    EXPECT_EQ(UIWidget::New(plain, UI::UIAnchorPoint::TopLeft()), nullptr);
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Error, "Delivered prefab is not an UI element. Returning null"));

    Platform::GameObject* bar = MakeTemplate("bar");
    // The anchors are changed on the template before New is called, because New without an anchor
    // argument has to read them from there. From (0, 1) to (1, 1) is a bar stretched along the top
    // edge.
    auto& rect = static_cast<Platform::RectTransform&>(bar->GetTransform());
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    const UIWidget* widget = UIWidget::New(bar);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->anchorPoint->min, (Platform::Vector2{0, 1}));
    EXPECT_EQ(widget->anchorPoint->max, (Platform::Vector2{1, 1}));
}

TEST_F(WidgetTest, ActivationClonesUnderTheWidgetParentOnTheUiLayerWithTheGivenAnchor) {
    StartApplication();
    Platform::GameObject* prefab = MakeTemplate("panel");
    // The child gives the clone a second level, so that the layer check below covers descendants
    // as well as the root.
    Platform::GameObject::CreateDetached("child", Platform::TypeOf<Platform::RectTransform>())
        ->GetTransform()
        .SetParent(&prefab->GetTransform(), false);
    // The anchor handed in must win over the template's own; for BottomRight the minimum read back
    // from the clone is (1, 0).
    UIWidget* widget = UIWidget::New(prefab, UI::UIAnchorPoint::BottomRight());
    std::vector<UIWidget*> announced;
    // Added before Activate, since the announcement is made during the activation.
    UIWidget::OnNewWidgetEvent().Add([&](UIWidget* w) { announced.push_back(w); });
    widget->Activate();
    ASSERT_NE(widget->instance.Get(), nullptr);
    EXPECT_EQ(widget->GetTransform()->Parent(), UI::UIManager::Instance()->uiParent.Get());
    EXPECT_EQ(widget->GetRectTransform()->AnchorMin(), (Platform::Vector2{1, 0}));
    const int ui = Platform::Layers::NameToLayer("UI");
    EXPECT_EQ(widget->instance->Layer(), ui);
    EXPECT_EQ(widget->GetTransform()->GetChild(0)->GetGameObject()->Layer(), ui);
    EXPECT_EQ(announced, std::vector<UIWidget*>{widget});

    Platform::GameObject* first = widget->instance.Get();
    // The same widget is activated again without a Destroy in between. The clone must be a new
    // one, while the manager's list must still hold the widget once and not twice.
    widget->Activate();
    EXPECT_FALSE(first->IsAlive()) << "a new activation replaces the clone";
    EXPECT_EQ(Registered(widget), 1);
}

TEST_F(WidgetTest, TheMainFontIsReadWhileTheGameStartsNotByTheFirstDialog) {
    StartApplication(false);
    // The test opens no dialog itself, so an open font can only come from the start of the
    // application.
    EXPECT_TRUE(UI::UIManager::Defaults()->mainFont->IsOpen());
}

TEST_F(WidgetTest, WithoutAUiManagerActivationOnlyPreparesAndAnnounces) {
    UIWidget* widget = UIWidget::New(MakeTemplate("lonely"));
    int announced = 0;
    UIWidget::OnNewWidgetEvent().Add([&](UIWidget*) { ++announced; });
    // StartApplication is not called, so there is no manager. The activation still has to create
    // the transition and raise the event, and only the clone is left out.
    widget->Activate();
    EXPECT_EQ(widget->instance.Get(), nullptr);
    EXPECT_NE(widget->GetTransition(), nullptr);
    EXPECT_EQ(announced, 1);
    int called = 0;
    widget->Hide(
        true, [&] { ++called; }, true);
    EXPECT_EQ(called, 0) << "without a clone a hide does nothing, not even its callback";
}

TEST_F(WidgetTest, WidgetsSetAsLastChildDrawInZIndexOrder) {
    StartApplication();
    struct Case {
        int firstZ, secondZ;
        bool firstOnTop;
    };
    // With 5 against 2 the first widget stays on top although the second is activated later. With
    // 3 against 3 the tie goes to the later activation, so the second ends up as the last child.
    for (const Case& c : {Case{5, 2, true}, Case{3, 3, false}}) {
        UIWidget* first = UIWidget::New(MakeTemplate("first"));
        UIWidget* second = UIWidget::New(MakeTemplate("second"));
        // These fields are set before Activate, which is when the clone gets its place among its
        // siblings.
        first->setAsLastChild = second->setAsLastChild = true;
        first->zIndex = c.firstZ;
        second->zIndex = c.secondZ;
        first->Activate();
        second->Activate();
        const Platform::Transform* parent = first->GetTransform()->Parent();
        const Platform::Transform* last = parent->GetChild(parent->ChildCount() - 1);
        EXPECT_EQ(last, (c.firstOnTop ? first : second)->GetTransform())
            << c.firstZ << " against " << c.secondZ;
        // Both go before the next case; a leftover with z index 5 would otherwise stay the last
        // child above the two widgets with 3.
        first->Destroy();
        second->Destroy();
    }
}

TEST_F(WidgetTest, RegistrationNamesACopyAfterItsAssetWithoutBlanks) {
    StartApplication();
    UIWidget* widget = UIWidget::New(MakeTemplate("named"));
    // The copy suffix is dropped and the blank between the words closed, which turns "Score Board
    // (Clone)" into "ScoreBoard".
    widget->SetName("Score Board (Clone)");
    widget->Activate();
    EXPECT_EQ(widget->Name(), "ScoreBoard");
}

TEST_F(WidgetTest, HidingAShownWidgetRunsItsTransitionAndThenTheCallback) {
    StartApplication();
    UIWidget& widget = Activated("hideable");
    int done = 0;
    widget.Hide(
        true, [&] { ++done; }, false);
    // The callback belongs to the end of the transition, so directly after the call it must not
    // have run yet. The six frames below are enough for the hide to finish.
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(widget.GetTransition()->IsTweening());
    RunFrames(6);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(widget.IsHidden);
    EXPECT_FALSE(CloneActive(widget));

    widget.Hide(
        true, [&] { ++done; }, false);
    EXPECT_EQ(done, 2) << "a widget already hidden runs the callback at once";
    EXPECT_FALSE(widget.GetTransition()->IsTweening());

    widget.Show();
    RunFrames(6);
    EXPECT_TRUE(CloneActive(widget));
    // The first argument false asks for a show and the last one true forces it. Without the
    // override a clone that is already active would give the transition nothing to do.
    widget.Hide(false, nullptr, true);
    EXPECT_TRUE(widget.GetTransition()->IsTweening()) << "an override shows again what is shown";
}

TEST_F(WidgetTest, HidingWhileAShowPlaysTurnsItBack) {
    StartApplication();
    UIWidget& widget = Activated("turning");
    widget.Hide();
    // The hide has to finish first, so that the show starts from a fully hidden widget. The two
    // frames after Show then leave it partway.
    RunFrames(6);
    ASSERT_TRUE(widget.IsHidden);
    widget.Show();
    RunFrames(2);
    int done = 0;
    widget.Hide(
        true, [&] { ++done; }, false);
    EXPECT_FALSE(widget.GetTransition()->Direction());
    EXPECT_TRUE(widget.IsHidden) << "the show was turned back, not completed";
    // One frame is too short for the reversed transition to end, which shows that the callback
    // waits for the end and is not run at the moment of turning back.
    RunFrames(1);
    EXPECT_EQ(done, 0);
    RunFrames(6);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(widget.IsHidden) << "the widget is back where it was";
}

TEST_F(WidgetTest, AWidgetsOwnTransitionGoesOnceDoneWhenReplacedOrTheWidgetIsDestroyed) {
    StartApplication();
    UIWidget& widget = Activated("transient");
    // A Ref tests false once its object is destroyed, so it can be asked after the widget has
    // moved on to another transition.
    const Platform::Ref<UI::Internal::UITransition> first(widget.GetTransition());
    widget.Activate();
    RunFrames(1);
    EXPECT_FALSE(first) << "an idle transition replaced by the next activation goes";

    int done = 0;
    widget.Hide(
        true, [&] { ++done; }, false);
    // Taken before Destroy, while the widget can still be asked for the transition that plays its
    // hide. That transition outlives the clone's owner letting go, because the callback is still
    // due at its end.
    const Platform::Ref<UI::Internal::UITransition> hiding(widget.GetTransition());
    widget.Destroy();
    RunFrames(1);
    EXPECT_TRUE(hiding) << "a running hide plays to its end";
    RunFrames(6);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(hiding);

    UI::Internal::UITransition* shared = UI::Internal::UITransition::New();
    // Destroy leaves the widget itself usable, so it can be activated again. The transition is
    // replaced after that, because the widget may dispose of one it made itself but not of one
    // passed to SetTransition.
    widget.Activate();
    widget.SetTransition(shared);
    widget.Destroy();
    RunFrames(1);
    EXPECT_TRUE(Platform::Ref<UI::Internal::UITransition>(shared))
        << "a transition handed in is not the widget's";
}

TEST_F(WidgetTest, ConditionalDisplayHidesWidgetsTheGameStateDoesNotAllow) {
    StartApplication();
    using When = UIWidget::OnlyShowWhen;
    UIWidget& always = Activated("always", When::AlwaysShow);
    UIWidget& whilePlaying = Activated("whilePlaying", When::WhilePlaying);
    RunFrames(6);
    EXPECT_FALSE(always.IsHidden);
    // A widget that is allowed to show must be left alone, so no tween may still be active on it,
    // whereas the one for a running game has been hidden because no game has started.
    EXPECT_TRUE(always.GetTransition() && !always.GetTransition()->tweener.IsActive());
    EXPECT_TRUE(whilePlaying.IsHidden);

    // Starting the game turns the condition round: a widget meant for the time without a game is
    // now the one that must be hidden after its activation.
    Core::GameManager::GetGameplayObject()->CallStartGame();
    UIWidget& whileNotPlaying = Activated("whileNotPlaying", When::WhileNotPlaying);
    RunFrames(6);
    EXPECT_TRUE(whileNotPlaying.IsHidden);
}

TEST_F(WidgetTest, ActiveWidgetsLeaveOutWidgetsDestroyedElsewhere) {
    StartApplication();
    UIWidget& gone = Activated("gone");
    UIWidget& kept = Activated("kept");
    // This goes past the widget's own Destroy, so the manager cannot rely on having been told.
    // GetActiveWidgets must not hand out an entry whose widget is dead, and must keep the living
    // neighbour exactly once.
    Platform::Object::DestroyImmediate(&gone);
    const auto& active = UI::UIManager::Instance()->GetActiveWidgets();
    EXPECT_EQ(Registered(&kept), 1);
    EXPECT_TRUE(
        std::all_of(active.begin(), active.end(), [](const auto& widget) { return widget != nullptr; }));
}

TEST_F(WidgetTest, IndexerIndexesOnceAndRefusesDuplicateKeys) {
    Platform::GameObject* object =
        Platform::GameObject::Create("indexed", Platform::TypeOf<Platform::RectTransform>());
    auto* indexer = object->AddComponent<UI::UIIndexer>();
    // One entry points to the rectangle itself, the other to the indexer component on the same
    // object. Asking for a RectTransform under the second key therefore has to go from the
    // component to its object and find the rectangle there.
    indexer->m_index = {{&object->GetTransform(), "self"}, {indexer, "indexer"}};
    // The second call must neither refuse the keys it has already indexed nor add them again, so
    // the size stays at two.
    indexer->ForceIndex().ForceIndex();
    EXPECT_EQ(indexer->index.size(), 2u);
    EXPECT_EQ(indexer->Find<Platform::RectTransform>("self"), &object->GetTransform());
    EXPECT_EQ(indexer->Find<Platform::RectTransform>("indexer"), &object->GetTransform())
        << "found beside the entry";
    EXPECT_EQ(indexer->Find("missing"), nullptr);

    auto* twice = Platform::GameObject::Create("twice")->AddComponent<UI::UIIndexer>();
    // Both entries name the same object, yet the repeated key alone is enough to make the indexing
    // throw.
    twice->m_index = {{twice, "same"}, {twice, "same"}};
    EXPECT_THROW(twice->ForceIndex(), std::invalid_argument);
}

TEST_F(WidgetTest, AButtonWidgetRaisesItsEventOncePerPressHoweverOftenActivated) {
    StartApplication();
    Platform::GameObject* prefab = MakeTemplate("button");
    prefab->AddComponent<Platform::Button>();
    UI::UIButtonWidget* widget = UI::UIButtonWidget::New(prefab);
    widget->Activate();
    // Each activation connects a button to the widget's event. If the connections added up, the
    // single press below would be counted twice.
    widget->Activate();
    int pressed = 0;
    widget->buttonEvent.Add([&] { ++pressed; });
    widget->GetButton()->Press();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(widget->timeOut);
}

TEST_F(WidgetTest, AuthoredCallsRunTheNamedMethodAndReportWhatTheyCannotRun) {
    StartApplication();
    auto* game = Platform::Resources::Load<Core::GameplayObject>("gameplay/GameplayObject");
    Events::PersistentEvent event;
    // Of the three calls one can run, one names a method that does not exist and one has no
    // target. The two failures are logged and must not stop the listener added in code, which
    // still runs once.
    event.calls = {{game, "CallStartGame"}, {game, "NoSuchMethod"}, {nullptr, "CallStartGame"}};
    int raised = 0;
    event.Add([&] { ++raised; });
    event.Invoke();
    EXPECT_EQ(Core::GameManager::GetGameplayObject()->GetGameState(),
              Core::GameplayObject::GameState::Playing);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "declares no method named 'NoSuchMethod'"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Persistent call 'CallStartGame' has no target"));
}

} // namespace
