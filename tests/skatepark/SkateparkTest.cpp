// The shipped park: the half-pipe the board rides and collides with, the camera, the gameplay
// object's start, revive and stop, the glowing board and the finger trail.

#include "support/SkateparkRun.h"

#include "platform/audio/AudioProbe.h"
#include "platform/haptics/Haptics.h"
#include "platform/input/InputFeed.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "skatepark/board/RampPath.h"
#include "skatepark/board/SkateboardAnimator.h"
#include "skatepark/park/CameraController.h"
#include "skatepark/park/Finger.h"
#include "skatepark/park/HalfPipeMesh.h"

#include <gtest/gtest.h>

using namespace Skatepark;
using namespace Fernix::Platform;
using Fernix::Core::GameplayObject;

namespace {

class SkateparkTest : public ::testing::Test {
protected:
    CameraController& Camera() const { return *CameraController::Instance(); }
    float Zoom() const { return Camera().camera->OrthographicSize(); }

    Skatepark::Testing::SkateparkRun run;
};

} // namespace

TEST_F(SkateparkTest, TheRampColliderFollowsTheCurveOfThePathWithADeckBeyondEachLip) {
    const SkateboardMovement& movement = run.Movement();
    const Transform& halfPipe = movement.GetTransform();
    // The indices take in both curves and the centre but not the air columns, whose points hang
    // above the surface: 12 and 30 lie on the first curve, 59 at the centre, 80 and 105 on the
    // second.
    for (int index : {12, 30, 59, 80, 105}) {
        // Path points are local to the half-pipe, while the ray is cast in world space, downwards
        // from y = 50.
        const Vector3 point = halfPipe.TransformPoint(movement.path[index]);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({point.x, 50.0f, movement.zPosition}, Vector3::down, hit)) << index;
        EXPECT_NEAR(hit.point.y, point.y, 0.05f) << "at path point " << index;
    }
    const float lipHeight = halfPipe.TransformPoint(movement.topRelativeTo).y;
    for (float x : {-7.0f, 7.0f}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({x, 50.0f, movement.zPosition}, Vector3::down, hit));
        EXPECT_NEAR(hit.point.y, lipHeight, 1e-3f) << "the deck at x " << x;
    }
}

TEST(HalfPipeMeshTest, AFirstLipRightOfTheCentreIsRefused) {
    EXPECT_THROW(HalfPipeMesh::Profile({5.0f, 5.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, 3.0f, 8),
                 std::invalid_argument);
    // The lip is left of the centre here, so it is the final argument, 0 against 8 above, that is
    // refused.
    EXPECT_THROW(HalfPipeMesh::Profile({-5.0f, 5.0f, 0.0f}, {-5.0f, 0.0f, 0.0f}, 3.0f, 0),
                 std::invalid_argument);
}

TEST_F(SkateparkTest, AStartZoomsInRollsTheBoardAndHidesItForHalfASecond) {
    int played = 0;
    // Added before the start because played has to be 1 straight after CallStartGame, with no
    // frame run in between.
    GameplayObject::OnPlay().Add([&] { ++played; });
    EXPECT_EQ(Zoom(), 24.0f);
    auto* haptics = Haptics::Headless();
    ASSERT_NE(haptics, nullptr);
    EXPECT_EQ(haptics->InitializeCount(), 1) << "the game readies the haptics";

    run.Game().CallStartGame();
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(run.Movement().Started());
    EXPECT_FALSE(run.Board().GetGameObject()->ActiveSelf());
    // 0.45 s falls after the zoom has ended and before the board returns at 0.5 s; the further 0.1
    // s below crosses that point.
    run.Seconds(0.45);
    EXPECT_EQ(Zoom(), 12.0f);
    EXPECT_FALSE(run.Board().GetGameObject()->ActiveSelf());
    ASSERT_EQ(AudioProbe::TimesHeard("Rolling"), 1) << "the board rolls at once, hidden or not";
    EXPECT_EQ(AudioProbe::LastHeard("Rolling")->volume, 0.1f);
    EXPECT_EQ(AudioProbe::LastHeard("Rolling")->group, "SFX");
    run.Seconds(0.1);
    EXPECT_TRUE(run.Board().GetGameObject()->ActiveSelf());
    EXPECT_LT(RampPath::Distance(run.Board().Position(), run.Movement().targetPos), 1.5f)
        << "pulled onto the path while hidden";
}

TEST_F(SkateparkTest, ARevivePutsTheBoardBackOnItsStandAndKeepsTheRun) {
    run.Game().CallStartGame();
    run.Seconds(1.0);
    SkateboardMovement& movement = run.Movement();
    // Marked values let the checks below tell what a revive keeps from what it resets: the
    // successes and minDistance stay, speedMultiplier goes back to 1.
    movement.amountOfSuccesses = 12;
    movement.minDistance = 0.7f;
    movement.speedMultiplier = 0.3f;
    movement.Fail();
    run.Seconds(1.0);
    // Read once the game is over, since the run may have moved along the path until then; the
    // revive has to keep what it finds here.
    const int listPosition = movement.listPosition;
    const bool forward = movement.forward;
    ASSERT_EQ(run.Game().GetGameState(), GameplayObject::GameState::GameOver);

    const int rollsBefore = AudioProbe::TimesHeard("Rolling");
    run.Game().CallRetry(GameplayObject::GameState::GameOver, 0.0f);
    // These checks run before the next frame, while the board is still on its stand; half a second
    // later it has been drawn towards targetPos.
    EXPECT_EQ(run.Game().GetGameState(), GameplayObject::GameState::Playing);
    EXPECT_TRUE(movement.Started());
    EXPECT_EQ(movement.speedMultiplier, 1.0f);
    EXPECT_EQ(run.Board().Position(), Vector3(4.0f, 0.7f, 4.0f));
    EXPECT_EQ(movement.listPosition, listPosition);
    EXPECT_EQ(movement.forward, forward);
    EXPECT_EQ(movement.amountOfSuccesses, 12);
    EXPECT_EQ(movement.minDistance, 0.7f);
    run.Seconds(0.5);
    EXPECT_LT(RampPath::Distance(run.Board().Position(), movement.targetPos), 1.5f)
        << "pulled back onto the path";
    EXPECT_EQ(AudioProbe::TimesHeard("Rolling"), rollsBefore + 1) << "the revive rolls again";
    EXPECT_EQ(AudioProbe::LastHeard("Rolling")->volume, 0.1f);
}

TEST_F(SkateparkTest, AStopAfterGameOverResetsTheBoardAndZoomsOut) {
    run.Game().CallStartGame();
    run.Seconds(1.0);
    run.Movement().amountOfSuccesses = 4;
    run.Movement().Fail();
    run.Seconds(3.5);
    run.Game().StopAfterGameOver();
    EXPECT_EQ(run.Game().GetGameState(), GameplayObject::GameState::Stopped);
    EXPECT_FALSE(run.Movement().Started());
    // A stop puts the board on the same stand as a revive, but here the path position and the
    // success count start over as well.
    EXPECT_EQ(run.Movement().listPosition, SkateboardMovement::kResetListPosition);
    EXPECT_EQ(run.Movement().amountOfSuccesses, 0);
    EXPECT_EQ(run.Board().Position(), Vector3(4.0f, 0.7f, 4.0f));
    run.Seconds(0.45);
    EXPECT_EQ(Zoom(), 24.0f);
}

TEST_F(SkateparkTest, TheCameraTurnsToTheBoardDuringATrickAndBackAfterIt) {
    // Turned off the board first: the shipped camera already looks at the board's rig.
    Camera().GetTransform().Rotate({4.0f, 6.0f, 0.0f});
    // startRotation is what the camera goes back to after following, so it has to take the new
    // pose for the final comparison with start to hold.
    Camera().startRotation = Camera().GetTransform().Rotation();
    const Quaternion start = Camera().GetTransform().Rotation();
    Camera().StartFollowingBoard();
    run.Seconds(0.3);
    const Vector3 towards =
        (Camera().skateBoard->Position() - Camera().GetTransform().Position()).Normalized();
    // A dot product above 0.999 means within about 2.6 degrees of the board. The angle to start is
    // checked next, which rules out a camera that was looking there all along.
    EXPECT_GT(Vector3::Dot(Camera().GetTransform().Forward(), towards), 0.999f);
    EXPECT_GT(Quaternion::Angle(Camera().GetTransform().Rotation(), start), 1.0f);
    Camera().EndFollowingBoard();
    run.Seconds(0.75);
    EXPECT_LT(Quaternion::Angle(Camera().GetTransform().Rotation(), start), 0.01f);
}

TEST_F(SkateparkTest, AnAnimatedBoardGlowsBackAndForthThroughItsGradient) {
    auto& animator = *GameObject::FindObjectOfType<SkateboardAnimator>();
    // Black at 0 and red at 1 make the red channel equal to the position in the gradient. At speed
    // 2 that is 0.5 after 0.25 s; by 0.55 s it has passed the end and turned, and by 0.75 s it is
    // back near 0.5.
    animator.data.emissionColors.SetKeys({{Color::black, 0.0f}, {Color::red, 1.0f}}, {});
    animator.data.fadeSpeed = 2.0f;
    animator.shouldAnimate = true;
    const auto glow = [&] { return animator.renderer->GetMaterial()->GetColor(Material::kEmissionColor); };
    run.Seconds(0.25);
    EXPECT_NEAR(glow().r, 0.5f, 0.05f);
    run.Seconds(0.3);
    EXPECT_FALSE(animator.up) << "turned at the end of the gradient";
    run.Seconds(0.2);
    EXPECT_NEAR(glow().r, 0.5f, 0.1f) << "on its way back";
}

TEST_F(SkateparkTest, AGlowWithoutSpeedStaysOneColour) {
    auto& animator = *GameObject::FindObjectOfType<SkateboardAnimator>();
    animator.data.emissionColors.SetKeys({{Color::blue, 0.0f}, {Color::red, 1.0f}}, {});
    animator.data.fadeSpeed = 0.0f;
    animator.shouldAnimate = true;
    // With speed 0, f stays at 0, the place of the blue key, however long the glow runs.
    run.Seconds(1.0);
    EXPECT_EQ(animator.renderer->GetMaterial()->GetColor(Material::kEmissionColor), Color::blue);
    EXPECT_EQ(animator.f, 0.0f);
}

TEST_F(SkateparkTest, AFingerTrailFollowsTheTouchAndFadesWhereItWasLifted) {
    auto& finger = *GameObject::FindObjectOfType<Finger>();
    // A point over the front of the first ramp's deck; the press is above the ramp, over nothing.
    const Vector2 over = [] {
        const Vector3 screen = Camera::Main()->WorldToScreenPoint({-7.0f, 3.0f, 0.0f});
        return Vector2(screen.x, screen.y);
    }();
    InputFeed::PointerDown(0, {over.x, over.y + 600.0f});
    run.Frames(1);
    ASSERT_TRUE(finger.isUsingFinger);
    // A plain pointer is kept because the test still needs this trail after the finger is lifted,
    // whatever currentFingerTrail refers to by then.
    GameObject* trail = finger.currentFingerTrail.Get();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->GetTransform().Parent(), &finger.GetTransform());
    const Vector3 before = finger.GetTransform().Position();
    InputFeed::PointerMove(0, over);
    run.Frames(1);
    EXPECT_NE(finger.GetTransform().Position(), before);
    // Works out the touch's place in the world separately: the finger is expected at the start of
    // the camera's ray through that pixel.
    const Ray ray = Camera::Main()->ScreenPointToRay({over.x, over.y, 0.0f});
    EXPECT_LT(Vector3::Distance(finger.GetTransform().Position(), ray.origin), 1e-3f) << "under the finger";
    InputFeed::PointerUp(0, over);
    run.Frames(1);
    EXPECT_FALSE(finger.isUsingFinger);
    EXPECT_EQ(trail->GetTransform().Parent(), nullptr) << "left where it was";
    // The Ref is taken while the trail exists and turns false on its destruction. 2.9 s and the
    // one frame since lifting are still short of 3 s; 0.2 s more goes past it.
    const Ref<GameObject> left(trail);
    run.Seconds(2.9);
    EXPECT_TRUE(left);
    run.Seconds(0.2);
    EXPECT_FALSE(left) << "gone after 3 s";
}
