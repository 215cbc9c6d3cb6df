// Widget transitions on a target rectangle: completion and its order, input blocking, the fade's
// remembered alphas and background, reverting, rectifying, and the poses of each kind.

#include "support/CanvasTest.h"

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/transitions/UITransitionFade.h"
#include "ui/transitions/UITransitionFadeCameraZoom.h"
#include "ui/transitions/UITransitionFadeGrow.h"
#include "ui/transitions/UITransitionGrow.h"
#include "ui/transitions/UITransitionMove.h"
#include "ui/transitions/UITransitionMovealong.h"
#include "ui/transitions/UITransitionScale.h"

#include <string>
#include <vector>

using namespace Fernix;
using Fernix::Platform::Vector2;
using Fernix::Testing::CanvasTest;
using UI::Internal::UITransition;

namespace {

// Passed as StartTransition's first argument: 1 runs towards the shown pose, 0 towards the hidden
// one.
constexpr int kShow = 1;
constexpr int kHide = 0;

// Each test builds its graphics and controls under `target` before it starts a transition on it,
// because alphas and disabled controls are taken as they stand at the start.
class TransitionTest : public CanvasTest {
protected:
    TransitionTest() : target(Make("target")) {}

    // Adds a white 20 by 20 image under the target. The alpha passed in is the one a fade later
    // treats as designed, so call this before the fade's start that should collect it.
    Platform::Image& Graphic(const std::string& name, float alpha) {
        auto* image = Add<Platform::Image>(Make(name, &target, {20, 20}));
        image->SetColor({1, 1, 1, alpha});
        return *image;
    }

    // Runs frames until the transition's tween is gone (at most a second).
    void Settle(const UITransition& transition) {
        // An idle transition costs no frames, as the check comes first. Reaching the cap of 80
        // raises no failure here, so the expectations after the call have to notice a tween that
        // never ended.
        for (int i = 0; i < 80 && transition.tweener.IsActive(); ++i)
            Frames(1);
    }

    static UI::UITransitionFade* Fade() { return UI::UITransitionFade::New(0.2f); }

    Platform::RectTransform& target;
};

TEST_F(TransitionTest, AWidgetsDefaultTransitionSwitchesTheTargetAndCompletesAfterItsShortDuration) {
    UITransition* transition = UITransition::New();
    int done = 0;
    transition->StartTransition(
        kHide, [&] { ++done; }, &target);
    // After one frame the target is already inactive while the callback is still pending: the
    // switch comes early, the completion waits for the end of the duration.
    Frames(1);
    EXPECT_FALSE(target.GetGameObject()->ActiveSelf());
    EXPECT_EQ(done, 0);
    Frames(4); // 0.05 s
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(transition->tweener.IsActive());

    // An asset made with Create lasts longer than one made with New above, so after 0.6 s of its
    // 0.7 s it must still be running.
    auto* authored = Platform::Asset::Create<UITransition>();
    authored->StartTransition(kShow, nullptr, &target);
    Seconds(0.6);
    EXPECT_TRUE(authored->IsTweening()) << "an authored transition lasts 0.7 s unless told otherwise";
}

// Both starts use the same transition object. The second one has to finish the first before it
// takes over, otherwise the show's caller would never hear back.
TEST_F(TransitionTest, StartingAHideCompletesTheRunningShowFirst) {
    Platform::Image& image = Graphic("image", 1.0f);
    UI::UITransitionFade* fade = Fade();
    std::vector<std::string> order;
    fade->StartTransition(
        kShow, [&] { order.push_back("shown"); }, &target);
    Frames(2);
    fade->StartTransition(
        kHide, [&] { order.push_back("hidden"); }, &target);
    // No frame runs between the second start and this check, so the show's callback must have been
    // called inside StartTransition itself.
    EXPECT_EQ(order, (std::vector<std::string>{"shown"}));
    // Two frames of a 0.2 s fade leave the alpha partway, so a full 1.0 proves that the show was
    // put in its end pose and not just dropped.
    EXPECT_FLOAT_EQ(image.GetColor().a, 1.0f) << "the hide starts from the shown pose";
    Settle(*fade);
    EXPECT_EQ(order, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.0f);
}

TEST_F(TransitionTest, ControlsAreBlockedWhileItRunsAndThoseDisabledBeforeStayDisabled) {
    auto* open = Add<Platform::Button>(Make("open", &target));
    auto* disabled = Add<Platform::Button>(Make("disabled", &target));
    // Disabled before the start, so the transition has to remember this state. Enabling every
    // button at the end would wrongly switch this one on.
    disabled->SetInteractable(false);
    UITransition* transition = Fade();
    transition->StartTransition(kShow, nullptr, &target);
    // The block takes effect within StartTransition, before a frame has run, which leaves no gap
    // in which a press could get through.
    EXPECT_FALSE(open->Interactable());
    Settle(*transition);
    EXPECT_TRUE(open->Interactable());
    EXPECT_FALSE(disabled->Interactable());
}

// The designed alpha is 0.5. The hide takes the image to 0, and the show must climb back to 0.5,
// not to 1. A fade that read the alpha afresh at the second start would find 0 and leave the image
// invisible.
TEST_F(TransitionTest, FadeRunsEachGraphicUpToTheAlphaItWasDesignedWith) {
    Platform::Image& half = Graphic("half", 0.5f);
    UI::UITransitionFade* fade = Fade();
    fade->StartTransition(kHide, nullptr, &target);
    Settle(*fade);
    EXPECT_FLOAT_EQ(half.GetColor().a, 0.0f);
    fade->StartTransition(kShow, nullptr, &target);
    // Samples the show midway, so that a jump straight to the final alpha would fail.
    Frames(8);
    EXPECT_GT(half.GetColor().a, 0.0f);
    EXPECT_LT(half.GetColor().a, 0.5f);
    Settle(*fade);
    EXPECT_FLOAT_EQ(half.GetColor().a, 0.5f);
    EXPECT_EQ(fade->imagesToAffect.size(), 1u) << "starting again collects nothing twice";
}

// Each round adds one graphic, fades, then destroys it. With the kept one that makes two entries
// per round; if dead graphics stayed in the list, the sizes would climb 2, 3, 4.
TEST_F(TransitionTest, FadeLetsGoOfGraphicsDestroyedSinceItLastStarted) {
    Platform::Image& kept = Graphic("kept", 0.5f);
    UI::UITransitionFade* fade = Fade();
    for (int round = 0; round < 3; ++round) {
        Platform::Image& passing = Graphic("passing", 1.0f);
        fade->StartTransition(kShow, nullptr, &target);
        Settle(*fade);
        EXPECT_EQ(fade->imagesToAffect.size(), 2u) << round;
        EXPECT_EQ(fade->imageDefaultAlphDictionary.size(), 2u) << round;
        // Destroyed at once and not at the end of a frame, so the graphic is already gone when the
        // next round starts the fade.
        Platform::Object::DestroyImmediate(passing.GetGameObject());
    }
    // No replacement was added after the last round, so this start must shrink both collections to
    // the kept graphic alone.
    fade->StartTransition(kHide, nullptr, &target);
    Settle(*fade);
    EXPECT_EQ(fade->imagesToAffect.size(), 1u);
    EXPECT_EQ(fade->imageDefaultAlphDictionary.size(), 1u);
    fade->StartTransition(kShow, nullptr, &target);
    Settle(*fade);
    EXPECT_FLOAT_EQ(kept.GetColor().a, 0.5f) << "the graphic still there keeps its designed alpha";
}

TEST_F(TransitionTest, FadeBackgroundsFollowTheirOwnCurveAndOpenTheirCornerRadius) {
    Platform::Image& background = Graphic("dim background", 1.0f);
    background.SetMaterial(Platform::Material::Create("UI/Rounded"));
    UI::UITransitionFade* fade = Fade();
    // The curve ends at 0.6 while the image was made with alpha 1.0, so the value reached shows
    // which of the two the fade obeys for a background.
    fade->backgroundCurve = Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.6f);
    fade->StartTransition(kShow, nullptr, &target);
    Settle(*fade);
    EXPECT_FLOAT_EQ(background.GetColor().a, 0.6f);
    EXPECT_FLOAT_EQ(background.GetMaterial()->GetFloat("_Radius"), 13.0f);
    fade->StartTransition(kHide, nullptr, &target);
    Settle(*fade);
    EXPECT_FLOAT_EQ(background.GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(background.GetMaterial()->GetFloat("_Radius"), 0.0f);
}

TEST_F(TransitionTest, RevertTurnsAShowBackAndRunsTheNewCallbackOnceAtRest) {
    Platform::Image& image = Graphic("image", 1.0f);
    UI::UITransitionFade* fade = Fade();
    int shown = 0, hidden = 0;
    fade->StartTransition(
        kShow, [&] { ++shown; }, &target);
    // Long enough to be visibly on the way, short enough that the 0.2 s show has not completed; a
    // finished show would have nothing to turn back.
    Frames(8);
    const float reached = image.GetColor().a;
    ASSERT_GT(reached, 0.0f);
    // The callback given here replaces the show's, which is dropped: `shown` stays 0 to the end of
    // the test.
    fade->Revert([&] { ++hidden; });
    EXPECT_FALSE(fade->Direction());
    Frames(2);
    EXPECT_LT(image.GetColor().a, reached) << "it turns back from where it was";
    // Well over the 0.2 s duration, so a second completion would have had time to raise `hidden`
    // to 2.
    Seconds(0.5);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, 0);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.0f);
    EXPECT_FALSE(fade->tweener.IsActive());

    // Started without a callback, so a revert callback kept from before would show up as a second
    // count.
    fade->StartTransition(kShow, nullptr, &target);
    Settle(*fade);
    EXPECT_EQ(hidden, 1) << "a reverted transition completes only once";
    EXPECT_FLOAT_EQ(image.GetColor().a, 1.0f);
}

TEST_F(TransitionTest, RectifyPutsTheTargetInItsEndPoseOnlyWhenIdle) {
    Platform::Image& image = Graphic("image", 1.0f);
    auto* button = Add<Platform::Button>(Make("button", &target));
    UI::UITransitionFade* fade = Fade();
    fade->StartTransition(kShow, nullptr, &target);
    Frames(2);
    fade->RectifyTransition();
    // The spelling is that of the logged message, so the search text has to keep it.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Recitfy called while tweening. Don't do this."));
    Settle(*fade);

    // Pushes the idle image out of its pose by hand. Rectifying must restore alpha 1.0 at once,
    // with no tween and no frame run.
    image.SetColor({1, 1, 1, 0.2f});
    fade->RectifyTransition();
    EXPECT_FALSE(fade->tweener.IsActive());
    EXPECT_FLOAT_EQ(image.GetColor().a, 1.0f);
    EXPECT_TRUE(button->Interactable());
}

TEST_F(TransitionTest, MovealongSlidesInFromTheLeftAndOutToTheRight) {
    target.SetAnchoredPosition({10, 20});
    auto* slide = Platform::Asset::Create<UI::UITransitionMovealong>();
    slide->duration = 0.2f;
    slide->curve = Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    slide->StartTransition(kShow, nullptr, &target);
    Frames(1);
    // The slide covers 500 units, so a show starts at 10 - 500 = -490. One frame may move it on,
    // but not by the 100 units that would reach -390. The hide ends at 10 + 500 = 510.
    EXPECT_LT(target.AnchoredPosition().x, 10.0f - 400.0f);
    Settle(*slide);
    EXPECT_EQ(target.AnchoredPosition(), (Vector2{10, 20}));
    slide->StartTransition(kHide, nullptr, &target);
    Settle(*slide);
    EXPECT_EQ(target.AnchoredPosition(), (Vector2{510, 20}));
}

TEST_F(TransitionTest, MoveSlidesInFromItsOffsetToHome) {
    target.SetAnchoredPosition({0, 50});
    // The offset {0, -1} puts the start 75 units below home, at 50 - 75 = -25. The tolerance of 10
    // below leaves room for the movement of the first frame.
    UI::UITransitionMove* move = UI::UITransitionMove::New({0, -1});
    move->duration = 0.2f;
    move->curve = Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    move->StartTransition(kShow, nullptr, &target);
    Frames(1);
    EXPECT_NEAR(target.AnchoredPosition().y, 50.0f - 75.0f, 10.0f);
    Settle(*move);
    EXPECT_EQ(target.AnchoredPosition(), (Vector2{0, 50}));

    UI::UITransitionMove* still = UI::UITransitionMove::New({1, 0});
    still->StartTransition(kShow, nullptr, &target);
    Frames(1);
    EXPECT_EQ(target.AnchoredPosition(), (Vector2{0, 50})) << "without a curve the target stays home";
}

TEST_F(TransitionTest, ScalingKindsGrowTheTargetFromNothing) {
    const auto rising = Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // A plain fade in spite of the variable's name. It runs after the loop, whose last hide left
    // the scale at 0, so a fade that touched the scale would be caught.
    auto* fadeGrow = UI::UITransitionFade::New(0.2f);
    auto* grow = Platform::Asset::Create<UI::UITransitionGrow>();
    grow->growCurve = rising;
    auto* scale = Platform::Asset::Create<UI::Internal::UITransitionScale>();
    scale->growCurve = rising;
    // Gets no curve from the test, unlike the two above, so it has to grow the target with what it
    // brings itself.
    auto* eased = Platform::Asset::Create<UI::UITransitionFadeGrow>();
    for (UITransition* transition : std::vector<UITransition*>{grow, scale, eased}) {
        // The three kinds share the same expectations, so the trace puts the type's name into a
        // failure message.
        SCOPED_TRACE(transition->Type().name);
        transition->duration = 0.2f;
        transition->StartTransition(kShow, nullptr, &target);
        Frames(1);
        EXPECT_LT(target.LocalScale().x, 0.5f);
        Settle(*transition);
        EXPECT_FLOAT_EQ(target.LocalScale().x, 1.0f);
        transition->StartTransition(kHide, nullptr, &target);
        Settle(*transition);
        EXPECT_FLOAT_EQ(target.LocalScale().y, 0.0f);
    }
    fadeGrow->StartTransition(kShow, nullptr, &target);
    Settle(*fadeGrow);
    EXPECT_FLOAT_EQ(target.LocalScale().x, 0.0f) << "a plain fade leaves the scale alone";
}

TEST_F(TransitionTest, CameraZoomOpensTheMainCameraByItsOffset) {
    Platform::GameObject* cameraObject = Platform::GameObject::Create("Camera");
    // The zoom is never handed a camera, so the tag is what marks this one as the main camera to
    // be opened.
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetFieldOfView(60.0f);
    auto* zoom = Platform::Asset::Create<UI::UITransitionFadeCameraZoom>();
    zoom->duration = 0.2f;
    zoom->fovCurve = Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    zoom->StartTransition(kShow, nullptr, &target);
    Frames(1);
    // A show opens from 50 to the camera's own 60 degrees. Staying below 52 after one frame means
    // that less than a fifth of the way is done. The hide goes back to 60 - 10 = 50.
    EXPECT_LT(camera->FieldOfView(), 52.0f);
    Settle(*zoom);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 60.0f);
    zoom->StartTransition(kHide, nullptr, &target);
    Settle(*zoom);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 50.0f);
}

} // namespace
