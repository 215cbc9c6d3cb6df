/*
 * Plays animation clips on a small scene hierarchy and compares the resulting transforms and state
 * times with values worked out by hand. The fixture writes a clip and a controller as JSON, loads
 * the controller and gives it to an animator on the parent object. Play then selects a state by
 * name, and every frame that follows samples its curves into the objects found by their paths.
 * Because time moves only through Frames, the tests can expect exact positions. Clips and
 * controllers built in code take the same route.
 */
#include "../files/TempFolder.h"
#include "../support/EngineFixture.h"

#include "platform/animation/Animator.h"
#include "platform/content/Resources.h"
#include "platform/files/Files.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <cmath>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;
using Fernix::Platform::Testing::TempFolder;

namespace {

// A board and its body; "Flip" raises the body and rolls it once round z in a second.
class AnimatorTest : public EngineFixture {
protected:
    AnimatorTest() {
        // A key is a time and a value, or these two followed by two slopes. The scale keys have
        // zero slopes at both ends, which gives the ease in and out. The path is relative to the
        // animator's object: "Body" is its child and the empty path is the board itself.
        Files::WriteAllText(folder / "Flip.json",
                            R"({"type": "AnimationClip", "name": "Flip", "fields": {"curves": [
            {"path": "Body", "property": "localPosition.y", "keys": [[0, 0], [0.5, 1], [1, 0]]},
            {"path": "Body", "property": "localEulerAngles.z", "keys": [[0, 0], [1, 360]]},
            {"path": "", "property": "localScale.x", "keys": [[0, 1, 0, 0], [1, 2, 0, 0]]}]}})");
        // Both states use the same clip, so Spin differs from Flip only in its double speed and
        // its looping. Both documents must be in the folder before the controller is loaded, since
        // it refers to the clip by name.
        Files::WriteAllText(folder / "Board.json",
                            R"({"type": "AnimatorController", "name": "Board", "fields": {
            "states": [{"name": "Flip", "clip": "Flip"}, {"name": "Spin", "clip": "Flip", "speed": 2, "loop": true}]}})");
        Resources::SetRoot(folder.Path());
        board = GameObject::Create("Board");
        body = GameObject::Create("Body");
        // The curves find the body by its path under the board, so it has to be a child of the
        // object that carries the animator.
        body->GetTransform().SetParent(&board->GetTransform(), false);
        animator = board->AddComponent<Animator>();
        animator->SetController(Resources::Load<AnimatorController>("Board"));
    }

    Transform& Body() const { return body->GetTransform(); }

    TempFolder folder;
    GameObject* board = nullptr;
    GameObject* body = nullptr;
    Animator* animator = nullptr;
};

} // namespace

TEST_F(AnimatorTest, PlaysANamedStateAndSamplesItsCurvesOnTheGameClock) {
    ASSERT_NE(animator->Controller(), nullptr);
    Frames(2, 0.125f);
    EXPECT_EQ(Body().LocalPosition(), Vector3::zero); // nothing plays until asked
    animator->Play("Flip");
    struct Row {
        float time;
        float height;
        float roll;
        float scaleX; // ease in and out from 1 to 2: 3t² - 2t³
    };
    // At 0.125 s the height is a quarter of the way to 1 at 0.5 s, the roll is 360 * 0.125 = 45,
    // and the scale is 1 + 3 * 0.015625 - 2 * 0.001953125 = 1.04297. At 1 s the full turn of 360
    // is written as 0.
    const Row rows[] = {
        {0.0f, 0.0f, 0.0f, 1.0f},   {0.125f, 0.25f, 45.0f, 1.04297f}, {0.25f, 0.5f, 90.0f, 1.15625f},
        {0.5f, 1.0f, 180.0f, 1.5f}, {0.75f, 0.5f, 270.0f, 1.84375f},  {1.0f, 0.0f, 0.0f, 2.0f},
        {1.25f, 0.0f, 0.0f, 2.0f}, // past the end the last pose holds
    };
    float clock = 0.0f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.time);
        // The frame on which Play is called shows the start; each later frame moves on.
        if (row.time > clock)
            Frames(1, row.time - clock);
        else
            Frames(1, 0.0f);
        clock = row.time;
        EXPECT_NEAR(Body().LocalPosition().y, row.height, 1e-4f);
        // The remainder brings the difference to the nearest multiple of 360, so an angle read
        // back as 359.999 still matches an expected 0.
        EXPECT_NEAR(std::remainder(Body().LocalEulerAngles().z - row.roll, 360.0f), 0.0f, 1e-2f);
        EXPECT_NEAR(board->GetTransform().LocalScale().x, row.scaleX, 1e-4f);
    }
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Flip"));
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    // The pose stops at the end of the clip but the time does not: 1.25 s over a length of 1 s
    // gives 1.25, even though the state does not loop.
    EXPECT_NEAR(info.normalizedTime, 1.25f, 1e-5f);
}

TEST_F(AnimatorTest, StateSpeedLoopsAndStartTimes) {
    // The start time is a fraction of the clip, so 0.25 is halfway up the rise, at height 0.5.
    animator->Play("Spin", -1, 0.25f);
    // The first frame after Play only shows the start, so its 0.1 s does not count and the time is
    // still 0.25.
    Frames(1, 0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    EXPECT_NEAR(Body().LocalPosition().y, 0.5f, 1e-4f);
    Frames(4, 0.125f); // twice as fast: one second of clip later, back at a quarter
    // Four frames of 0.125 s at double speed add 1.0 to the 0.25. The whole part counts the
    // finished loops, and the fraction is the place in the clip.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-4f);
    EXPECT_NEAR(Body().LocalPosition().y, 0.5f, 1e-3f);
    // Speed zero and a disabled animator both stop the time. It does not catch up afterwards: the
    // value stays 1.25 through both pauses.
    animator->SetSpeed(0);
    Frames(3, 0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-4f);
    animator->SetSpeed(1);
    animator->SetEnabled(false);
    Frames(3, 0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-4f);
    // Playing the same state again starts it over.
    animator->SetEnabled(true);
    animator->Play("Spin");
    // Read without running a frame, so Play itself must reset the time.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, UnknownStatesAndBadCurvesAreReported) {
    animator->Play("Flip");
    // An unknown name is logged and ignored, and the state already playing goes on.
    animator->Play("Ollie");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Flip"));
    EXPECT_TRUE(log.Contains("no state named 'Ollie'"));
    // The controller has a single layer, so index 1 is out of range.
    EXPECT_THROW(animator->GetCurrentAnimatorStateInfo(1), std::out_of_range);

    auto* clip = Asset::Create<AnimationClip>();
    // A position has no w axis, whereas localRotation.w is accepted in the next test.
    EXPECT_THROW(clip->SetCurve("", "localPosition.w", AnimationCurve::Linear(0, 0, 1, 1)),
                 std::invalid_argument);
    EXPECT_THROW(clip->SetCurve("", "position.x", AnimationCurve::Linear(0, 0, 1, 1)), std::invalid_argument);
    // The second key has three numbers, neither the two of a plain key nor the four of a key with
    // slopes. The message counts keys from zero and so calls it key 1.
    Files::WriteAllText(folder / "Broken.json",
                        R"({"type": "AnimationClip", "name": "Broken", "fields": {"curves": [
        {"path": "", "property": "localPosition.x", "keys": [[0, 0], [1, 1, 2]]}]}})");
    animator->Controller()->AddState("Broken", Resources::Load<AnimationClip>("Broken"));
    // The state exists by name, but its clip is defective, so Play leaves Flip current just as it
    // does for an unknown name.
    animator->Play("Broken");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Flip"));
    EXPECT_TRUE(log.Contains("key 1 has 3 numbers"));
}

TEST_F(AnimatorTest, ClipsMadeInCodeAndTheDefaultState) {
    auto* clip = Asset::Create<AnimationClip>();
    clip->SetCurve("Body", "localRotation.y", AnimationCurve::Linear(0, 0, 2, 1));
    clip->SetCurve("Body", "localRotation.w", AnimationCurve::Linear(0, 1, 2, 0.70710677f));
    // Setting the same path and property again replaces the earlier curve, so two curves remain,
    // not three. Together they end at y = w = 0.7071, which is a turn of 90 degrees round y.
    clip->SetCurve("Body", "localRotation.y", AnimationCurve::Linear(0, 0, 2, 0.70710677f));
    EXPECT_EQ(clip->Curves().size(), 2u);
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f);
    auto* controller = Asset::Create<AnimatorController>();
    controller->AddState("Turn", clip);
    controller->defaultState = "Turn";
    auto* other = GameObject::Create("Other");
    body->GetTransform().SetParent(&other->GetTransform(), false);
    // The object is inactive while the animator is added, so the animator does not wake before it
    // has a controller. Activating the object then starts the default state without a call to
    // Play.
    other->SetActive(false);
    auto* second = other->AddComponent<Animator>();
    second->SetController(controller);
    other->SetActive(true); // wakes in its default state
    // Eight frames make 2.4 s. Even if the first one only shows the start, 2.1 s have passed,
    // which is beyond the clip's 2 s, so the last pose is reached.
    Frames(8, 0.3f);
    EXPECT_TRUE(second->GetCurrentAnimatorStateInfo(0).IsName("Turn"));
    EXPECT_NEAR(Quaternion::Angle(Body().LocalRotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.1f);
}
