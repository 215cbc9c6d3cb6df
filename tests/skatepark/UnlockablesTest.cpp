// The game's unlockables in the shipped scene: boards re-skin the board and make small copies of it,
// parks replace the park scenery, placed scenery shows whether it is owned and its marker hides
// during play; and the park manager with its button and screen.

#include "support/SkateparkRun.h"

#include "localization/LocalizationManager.h"
#include "platform/content/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "skatepark/park/CameraController.h"
#include "skatepark/park/SkateparkManager.h"
#include "skatepark/unlockables/PlacedUnlockableBehaviour.h"
#include "skatepark/unlockables/PlacedUnlockableDisplay.h"
#include "skatepark/unlockables/SkateboardUnlockable.h"
#include "skatepark/unlockables/SkateparkUnlockable.h"
#include "ui/hud/UIBottomRightButtonsWidget.h"
#include "ui/modal/UIModalWidget.h"
#include "unlockables/ApplicationUnlockablesData.h"
#include "unlockables/UnlockableExtensions.h"
#include "unlockables/UnlockablesManager.h"
#include "unlockables/ui/UIModalUnlockableRendererContent.h"

#include <gtest/gtest.h>

using namespace Skatepark;
using namespace Fernix::Platform;
using Fernix::Core::GameplayObject;

namespace {

// Every test gets its own SkateparkRun, so the game is already started and ready when the body
// begins, and nothing a test puts in use is carried to the next one. The helpers search the scene
// on each call instead of keeping pointers, so they stay right after objects have been replaced.
class UnlockablesTest : public ::testing::Test {
protected:
    // Throws instead of returning null, so a wrong path ends the test with the path in the message
    // before the reference is made.
    template <class T> static T& Item(const std::string& path) {
        T* item = Resources::Load<T>("skatepark/unlockables/" + path);
        if (!item) throw std::invalid_argument("no item " + path);
        return *item;
    }
    // Goes by position, not by name: the first child of the board object, then that child's first
    // child. Reordering those children in the scene would make the tests look at another object.
    GameObject& BoardMesh() const { return *run.Board().GetChild(0)->GetChild(0)->GetGameObject(); }
    SkateboardAnimator& Glow() const { return *BoardMesh().GetComponent<SkateboardAnimator>(); }
    static std::vector<GameObject*> Parks() {
        return GameObject::FindGameObjectsWithTag(SkateparkUnlockable::kParkTag);
    }

    Skatepark::Testing::SkateparkRun run;
};

} // namespace

// The material is compared by pointer: the board must wear the item's own material, and an equal
// copy would not pass.
TEST_F(UnlockablesTest, ABoardPutInUseReskinsTheBoardAndSetsItsGlow) {
    auto& neon = Item<SkateboardUnlockable>("boards/Neon");
    neon.OnActivate();
    EXPECT_EQ(BoardMesh().GetComponent<MeshRenderer>()->SharedMaterial(), neon.material.Get());
    EXPECT_TRUE(Glow().shouldAnimate);
    EXPECT_EQ(Glow().data.fadeSpeed, neon.animatorData.fadeSpeed);
    EXPECT_TRUE(run.log.Contains("Activated skateboard with name: "));

    // Put in use after Neon on the same board, so the false below shows that the glow was switched
    // off, not that it was never on.
    Item<SkateboardUnlockable>("boards/Maple").OnActivate();
    EXPECT_FALSE(Glow().shouldAnimate) << "a plain board stops the glow";
}

// Uses a bare context instead of the fixture, so the scene holds no board to find. The context is
// declared first and therefore outlives the log capture.
TEST(BoardUnlockableTest, WithoutABoardInTheSceneAnActivationOnlyLogs) {
    Context context;
    LogCapture log;
    Log::SetConsoleEnabled(false);
    auto* board = Asset::Create<SkateboardUnlockable>();
    EXPECT_NO_THROW(board->OnActivate());
    EXPECT_TRUE(log.Contains("Activated skateboard with name: "));
}

// The log is not cleared between the cases, so each expected line has to differ from the others;
// otherwise a line left by an earlier language could satisfy a later one.
TEST_F(UnlockablesTest, AnActivatedBoardIsLoggedWithItsNameInThePlayersLanguage) {
    using Fernix::Localization::LocalizationManager;
    const struct {
        SystemLanguage language;
        const char* line;
    } cases[] = {
        {SystemLanguage::English, "Activated skateboard with name: Classic"},
        {SystemLanguage::German, "Activated skateboard with name: Klassiker"},
        {SystemLanguage::French, "Activated skateboard with name: Classique"},
    };
    for (const auto& c : cases) {
        LocalizationManager::SetCurrentLang(c.language);
        Item<SkateboardUnlockable>("boards/Classic").OnActivate();
        EXPECT_TRUE(run.log.Contains(c.line)) << c.line;
    }
}

TEST_F(UnlockablesTest, ABoardDisplayIsAnUntaggedQuarterSizeCopyInItsLook) {
    auto& aurora = Item<SkateboardUnlockable>("boards/Aurora");
    GameObject* parent = GameObject::Create("Preview");
    // Moved off the origin so that the position check below means something: a copy that simply
    // sat on its parent would read (5, 5, 5), while the display must be at the world origin.
    parent->GetTransform().SetPosition({5, 5, 5});
    GameObject* display = aurora.CreateObjectDisplay(&parent->GetTransform());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->Tag(), "Untagged");
    EXPECT_EQ(display->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(display->GetTransform().LocalScale(), Vector3::one * 0.25f);
    EXPECT_EQ(display->GetTransform().Position(), Vector3());
    EXPECT_EQ(display->GetComponent<MeshRenderer>()->SharedMaterial(), aurora.material.Get());
    EXPECT_TRUE(display->GetComponent<SkateboardAnimator>()->shouldAnimate);
    // This is why the copy has to lose its tag: a second object tagged "Board" could be returned
    // by this search in place of the real one.
    EXPECT_EQ(GameObject::FindWithTag("Board"), &BoardMesh()) << "searches still find the real board";

    GameObject* showcase = GameObject::Create("Showcase");
    // Unlike CreateObjectDisplay, which returns a new child, this scales the very transform it is
    // handed.
    aurora.ShowcaseUnlockable(showcase->GetTransform());
    EXPECT_EQ(showcase->GetTransform().LocalScale(), Vector3::one * 0.25f);
}

TEST_F(UnlockablesTest, APutInUseParkReplacesTheSceneryOnceAndOutlivesTheScene) {
    Item<SkateparkUnlockable>("parks/Harbor").OnActivate();
    run.Frames(1);
    ASSERT_EQ(Parks().size(), 1u);
    EXPECT_EQ(Parks()[0]->Name(), "Harbor(Clone)");
    EXPECT_EQ(Parks()[0]->GetTransform().Position(), Vector3());
    // Belonging to the persistent scene is what lets the park outlive its scene; the test checks
    // the membership and loads no other scene.
    EXPECT_EQ(Parks()[0]->GetScene(), &SceneManager::PersistentScene());

    auto& plaza = Item<SkateparkUnlockable>("parks/Plaza");
    // Two activations with no frame between them: the second must not leave a further copy beside
    // the first, and Harbor must be gone as well.
    plaza.OnActivate();
    plaza.OnActivate();
    run.Frames(1);
    ASSERT_EQ(Parks().size(), 1u);
    EXPECT_EQ(Parks()[0]->Name(), "Plaza(Clone)");
}

TEST_F(UnlockablesTest, TheParkManagerKeepsOnlyParksThatArePutInUse) {
    auto& manager = *GameObject::FindObjectOfType<SkateparkManager>();
    auto& canyon = Item<SkateparkUnlockable>("parks/Canyon");
    // Raises the event directly, without OnActivate, so only the manager's listening is tested and
    // no scenery is swapped.
    Fernix::Unlockables::UnlockablesManager::EnabledUnlockableEvent().Raise(&canyon);
    EXPECT_EQ(manager.currentSkatepark.Get(), &canyon);
    // Sent after the park, so a manager that took any unlockable, or cleared its park on a foreign
    // type, would no longer hold Canyon.
    Fernix::Unlockables::UnlockablesManager::EnabledUnlockableEvent().Raise(
        &Item<SkateboardUnlockable>("boards/Camo"));
    EXPECT_EQ(manager.currentSkatepark.Get(), &canyon) << "a board passes by";
}

TEST_F(UnlockablesTest, TheParkButtonJoinsTheColumnReadiedAfterTheManagerAndOpensTheParkScreen) {
    // The column gets its buttons only after the game is ready, so some time has to pass before it
    // is searched.
    run.Seconds(0.2);
    auto* column = Fernix::UI::UIBottomRightButtonsWidget::instance();
    ASSERT_NE(column, nullptr);
    const auto& manager = *GameObject::FindObjectOfType<SkateparkManager>();
    Button* parkButton = nullptr;
    // The button is recognised by the manager's icon, since the column holds other children too.
    // An image anywhere below a child counts, and if several matched, the last would be taken.
    for (Transform* child : column->GetTransform()->Children())
        for (Image* image : child->GetGameObject()->GetComponentsInChildren<Image>())
            if (image->GetSprite() == manager.managementIcon.Get())
                parkButton = child->GetGameObject()->GetComponentInChildren<Button>();
    ASSERT_NE(parkButton, nullptr) << "the column holds a button with the park icon";
    parkButton->Press();
    run.Seconds(0.5);
    const auto& open = Fernix::UI::UIModalWidget::GetActiveModals();
    ASSERT_EQ(open.size(), 1u);
    // The cast gives null for any other kind of modal, so the next assertion also proves which
    // screen was opened.
    auto* screen = dynamic_cast<UI::SkateparkUI*>(open[0].Get());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->instance && screen->instance->ActiveInHierarchy()) << "shown";
    EXPECT_EQ(screen->title, "") << "no raw key for a title";
    // The page is read only after a further half second, later than the screen itself.
    run.Seconds(0.5);
    auto* page = dynamic_cast<Fernix::Unlockables::UI::UIModalUnlockableRendererContent*>(screen->modalContent.Get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->category, Fernix::Unlockables::UnlockableExtensions::GetCategory(Item<SkateparkUnlockable>("parks/Plaza")))
        << "it opens on the parks";
    // Leaving takes time as well: the list of active modals is checked a second after Back, not at
    // once.
    screen->Back();
    run.Seconds(1.0);
    EXPECT_TRUE(Fernix::UI::UIModalWidget::GetActiveModals().empty()) << "and can be left";
}

TEST_F(UnlockablesTest, PlacedSceneryShowsItsLockedLookUntilItsItemIsUnlocked) {
    auto* item = Asset::Create<PlacedUnlockable>();
    item->SetGUID("5d3c9f0e-7b1a-4c2e-9f6d-0a1b2c3d4e5f");
    // The item is made in code and not loaded, so the test gives it an id and enters it in the
    // application's list itself, before any scenery refers to it.
    Fernix::Unlockables::ApplicationUnlockablesData::Data()->allUnlockables.emplace_back(item);
    GameObject* scenery = GameObject::Create("Bench");
    GameObject* locked = GameObject::Create("Locked");
    GameObject* owned = GameObject::Create("Owned");
    // The fields are filled in after AddComponent but before the next frame runs, and the locked
    // look is expected once that frame is over.
    auto* behaviour = scenery->AddComponent<PlacedUnlockableBehaviour>();
    behaviour->placedUnlockable = item;
    behaviour->hasNotUnlockedDisplay = true;
    behaviour->notUnlockedDisplay = locked;
    behaviour->unlockedDisplay = owned;
    run.Frames(1);
    EXPECT_TRUE(locked->ActiveSelf());
    EXPECT_FALSE(owned->ActiveSelf());
    // No frame runs between this and the checks, so the looks must swap within the Unlock call.
    item->Unlock();
    EXPECT_FALSE(locked->ActiveSelf());
    EXPECT_TRUE(owned->ActiveSelf());
    Object::Destroy(scenery);
    // Lets the destruction take effect before the item is unlocked again; a listener left behind
    // would then be called on a destroyed object.
    run.Frames(1);
    EXPECT_NO_THROW(item->Unlock()) << "destroyed scenery no longer listens";
}

// The component is added with placedUnlockable left unset, and a single frame must be enough for
// it to deactivate its whole object.
TEST_F(UnlockablesTest, PlacedSceneryWithoutAnItemSwitchesItselfOff) {
    GameObject* scenery = GameObject::Create("Bench");
    scenery->AddComponent<PlacedUnlockableBehaviour>();
    run.Frames(1);
    EXPECT_FALSE(scenery->ActiveSelf());
}

// The marker starts at height 2 with scale 2 on each axis. During play x and y shrink to 0 while z
// keeps its 2 and the height stays at 2. After the game x returns to 2 and the height becomes 2 +
// 0.5 = 2.5.
TEST_F(UnlockablesTest, AMarkerShrinksAwayDuringPlayAndRisesBackAfterTheGame) {
    GameObject* marker = GameObject::Create("Marker");
    marker->GetTransform().SetLocalPosition({1, 2, 3});
    marker->GetTransform().SetLocalScale({2, 2, 2});
    marker->AddComponent<PlacedUnlockableDisplay>();
    run.Frames(1);
    run.Game().CallStartGame();
    run.Seconds(1.1);
    EXPECT_NEAR(marker->GetTransform().LocalScale().x, 0.0f, 1e-4f);
    EXPECT_NEAR(marker->GetTransform().LocalScale().y, 0.0f, 1e-4f);
    EXPECT_EQ(marker->GetTransform().LocalScale().z, 2.0f);
    EXPECT_NEAR(marker->GetTransform().LocalPosition().y, 2.0f, 1e-4f);
    // The marker comes back only after the game has been failed, given 3.5 seconds and then
    // stopped, so these steps have to stay in this order.
    run.Movement().Fail();
    run.Seconds(3.5);
    run.Game().StopAfterGameOver();
    run.Seconds(1.1);
    EXPECT_NEAR(marker->GetTransform().LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(marker->GetTransform().LocalPosition().y, 2.5f, 1e-4f) << "0.5 above its rest";
    // The unit vector from the marker to the camera. Its dot product with the marker's forward is
    // the cosine of the angle between them, so more than 0.999 means within about 2.6 degrees.
    const Vector3 toCamera =
        (CameraController::Instance()->GetTransform().Position() - marker->GetTransform().Position())
            .Normalized();
    EXPECT_GT(Vector3::Dot(marker->GetTransform().Forward(), toCamera), 0.999f) << "faces the camera";
}
