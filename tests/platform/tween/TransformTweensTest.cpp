/*
 * Checks the shortcuts that tween a Transform's position, rotation and scale, along with the calls
 * that pause, complete or kill tweens by target. The fixture gives its object a position of (1, 2,
 * 3) and a scale of 2, so a write to the wrong axis is visible. Tests start tweens, advance frames
 * of 1/80 s and read the Transform back. The last ones destroy the target while tweens are running
 * and check that those tweens end without further writes.
 */
#include "TweenTestSupport.h"

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"

#include <functional>
#include <string>
#include <vector>

using namespace Fernix::Platform;

namespace {

class TransformTweens : public Fernix::Platform::TweenTests::TweenTest {
protected:
    TransformTweens() : object(GameObject::Create("tweened")), transform(object->GetTransform()) {
        transform.SetLocalPosition({1.0f, 2.0f, 3.0f});
        transform.SetLocalScale({2.0f, 2.0f, 2.0f});
    }
    // Must stay declared before the reference below: members are initialised in declaration order,
    // and the reference is obtained through this pointer.
    GameObject* object;
    Transform& transform;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

TEST_F(TransformTweens, MoveAndScaleShortcutsReachTheirEndsTouchingOnlyTheirAxes) {
    // One row per shortcut. The reader picks the property to compare, and halfway holds the
    // expected value after 40 of 80 frames, with untouched axes keeping their starting numbers.
    struct Case {
        std::string name;
        std::function<Tween(Transform&)> make;
        std::function<Vector3(const Transform&)> read;
        Vector3 halfway, end;
    };
    const auto local = [](const Transform& t) { return t.LocalPosition(); };
    const auto scale = [](const Transform& t) { return t.LocalScale(); };
    const std::vector<Case> cases{
        {"move",
         [](Transform& t) {
             return DOMove(t, {3.0f, 4.0f, 5.0f}, 1.0f);
         },
         [](const Transform& t) { return t.Position(); },
         {2.0f, 3.0f, 4.0f},
         {3.0f, 4.0f, 5.0f}},
        {"local move y",
         [](Transform& t) { return DOLocalMoveY(t, 4.0f, 1.0f); },
         local,
         {1.0f, 3.0f, 3.0f},
         {1.0f, 4.0f, 3.0f}},
        {"move z",
         [](Transform& t) { return DOMoveZ(t, 1.0f, 1.0f); },
         local,
         {1.0f, 2.0f, 2.0f},
         {1.0f, 2.0f, 1.0f}},
        {"uniform scale",
         [](Transform& t) { return DOScale(t, 4.0f, 1.0f); },
         scale,
         {3.0f, 3.0f, 3.0f},
         {4.0f, 4.0f, 4.0f}},
        {"local scale x",
         [](Transform& t) { return DOLocalScaleX(t, 0.0f, 1.0f); },
         scale,
         {1.0f, 2.0f, 2.0f},
         {0.0f, 2.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        // The rows share one Transform, so each begins by restoring the values that its halfway
        // point was worked out from.
        transform.SetLocalPosition({1.0f, 2.0f, 3.0f});
        transform.SetLocalScale({2.0f, 2.0f, 2.0f});
        // With linear easing half the time means half the distance: y moving from 2 to 4 passes 3.
        c.make(transform).SetEase(Ease::Linear);
        Frames(40);
        SCOPED_TRACE(c.name);
        ExpectNear(c.read(transform), c.halfway);
        Frames(40);
        // Compared without the tolerance used halfway, because a tween must land on its end value
        // and not merely near it.
        EXPECT_EQ(c.read(transform), c.end);
    }
}

TEST_F(TransformTweens, TweensOfDifferentAxesOfOneVectorRunTogether) {
    // Shrinking flat: width and height on their own timings, depth untouched.
    DOLocalScaleY(transform, 0.0f, 0.5f);
    // Y finishes at 0.5 s while X runs on to 1 s. If the X tween wrote back a whole vector
    // remembered from its start, it would restore the old height.
    DOLocalScaleX(transform, 0.0f, 1.0f);
    DOLocalMoveY(transform, 2.5f, 0.25f);
    Frames(80);
    EXPECT_EQ(transform.LocalScale(), Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(transform.LocalPosition(), Vector3(1.0f, 2.5f, 3.0f));
}

TEST_F(TransformTweens, RotationsTakeTheShortWayAndLookAtFacesThePoint) {
    transform.SetEulerAngles({0.0f, 350.0f, 0.0f});
    DORotate(transform, {0.0f, 10.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Frames(40);
    // From 350 to 10 degrees the short way is 20 degrees through 0, so the midpoint is the
    // identity. The long way would pass through 180.
    EXPECT_LT(Quaternion::Angle(transform.Rotation(), Quaternion::identity), 0.01f);
    Frames(40);
    EXPECT_EQ(transform.Rotation(), Quaternion::Euler(0.0f, 10.0f, 0.0f));

    const Quaternion target = Quaternion::Euler(30.0f, 60.0f, 0.0f);
    DORotateQuaternion(transform, target, 0.5f);
    Frames(40);
    EXPECT_EQ(transform.Rotation(), target);

    const Vector3 point{-4.0f, 7.0f, 10.0f};
    DOLookAt(transform, point, 0.5f);
    Frames(40);
    // The object is at (1, 2, 3), so its forward axis should follow (-5, 5, 7) once normalised.
    ExpectNear(transform.Forward(), (point - transform.Position()).Normalized());
}

TEST_F(TransformTweens, PunchSwingsBothWaysAndEndsExactlyAtTheStart) {
    struct Case {
        float duration;
        int vibrato;
        float elasticity;
    };
    // The rows cover a punch with several swings, one too short for a full swing, and one with no
    // elasticity.
    for (const Case c : {Case{0.4f, 10, 1.0f}, Case{0.05f, 10, 1.0f}, Case{0.7f, 6, 0.0f}}) {
        const Vector3 start{0.3f, 1.1f, 0.7f};
        transform.SetLocalScale(start);
        // Both extremes begin at the starting scale, so a punch that never moved would fail the
        // check on the highest value.
        float highest = start.x, lowest = start.x;
        Tween punch = DOPunchScale(transform, {0.7f, 0.7f, 0.7f}, c.duration, c.vibrato, c.elasticity);
        punch.OnUpdate([&] {
            highest = std::max(highest, transform.LocalScale().x);
            lowest = std::min(lowest, transform.LocalScale().x);
        });
        // The cast cuts off fractions, so the extra frame makes sure the punch has run out: 0.4 s
        // gives 32 + 1 frames.
        Frames(static_cast<int>(c.duration * 80.0f) + 1);
        SCOPED_TRACE(c.duration);
        EXPECT_FALSE(punch.IsActive());
        const Vector3 end = transform.LocalScale();
        // Plain float comparison on each component, so repeated punches cannot let the scale
        // drift.
        EXPECT_TRUE(end.x == start.x && end.y == start.y && end.z == start.z) << end;
        EXPECT_GT(highest, start.x + 0.5f);
        // A swing below the start is expected only with elasticity and enough swings. The first
        // row has 0.4 * 10 = 4; the second has 0.05 * 10 = 0.5 and the third has zero elasticity,
        // so those two must stay at or above the start, give or take rounding.
        if (c.elasticity > 0.0f && c.duration * c.vibrato > 2.0f)
            EXPECT_LT(lowest, start.x - 0.2f);
        else
            EXPECT_GE(lowest, start.x - 1e-6f);
    }
}

TEST_F(TransformTweens, PunchPositionReturnsToTheStart) {
    DOPunchPosition(transform, {0.0f, 1.0f, 0.0f}, 0.5f);
    Frames(8); // the end of the first of five swings
    // Half a second is 40 frames, so each of the five swings takes 8. The first ends at the full
    // punch, 2 + 1 = 3.
    EXPECT_NEAR(transform.LocalPosition().y, 3.0f, 1e-4f);
    Frames(32);
    EXPECT_EQ(transform.LocalPosition(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(TransformTweens, TheTargetWideCallsReachOnlyThatTargetsTweens) {
    Transform& other = GameObject::Create("other")->GetTransform();
    DOLocalMove(transform, {5.0f, 5.0f, 5.0f}, 1.0f);
    DOScale(transform, 0.0f, 1.0f);
    Tween untouched = DOScale(other, 3.0f, 1.0f);
    Frames(10);
    EXPECT_TRUE(Tweens::IsTweening(transform));

    // The count covers the move and the scale on this target; the tween on the other object is
    // left out.
    EXPECT_EQ(Tweens::PauseAll(transform), 2);
    Frames(10);
    const Vector3 pausedAt = transform.LocalPosition();
    EXPECT_EQ(Tweens::PlayAll(transform), 2);
    // One frame is enough to show that PlayAll resumed the motion.
    Frames(1);
    EXPECT_NE(transform.LocalPosition(), pausedAt);

    EXPECT_EQ(Tweens::CompleteAll(transform), 2);
    EXPECT_EQ(transform.LocalPosition(), Vector3(5.0f, 5.0f, 5.0f));
    EXPECT_EQ(transform.LocalScale(), Vector3::zero);
    EXPECT_FALSE(Tweens::IsTweening(transform));

    DOLocalMoveX(transform, 0.0f, 1.0f);
    // The two completed tweens are no longer counted, so only the new move is killed.
    EXPECT_EQ(Tweens::KillAll(transform), 1);
    EXPECT_FALSE(Tweens::IsTweening(transform));
    EXPECT_TRUE(untouched.IsPlaying());
}

TEST_F(TransformTweens, KillAllCanCompleteAndReachesEveryTween) {
    DOLocalMove(transform, {5.0f, 5.0f, 5.0f}, 1.0f);
    Tweens::DelayedCall(1.0f, [] {}).SetId(7);
    Tweens::DelayedCall(1.0f, [] {});
    // The flag completes the tween before killing it, which is why the position is at its end
    // below. The delayed calls have no target and are not counted.
    EXPECT_EQ(Tweens::KillAll(transform, true), 1);
    EXPECT_EQ(transform.LocalPosition(), Vector3(5.0f, 5.0f, 5.0f));
    EXPECT_EQ(Tweens::KillById(7), 1);
    // Without arguments the call takes whatever is left, here the delayed call that has no id.
    EXPECT_EQ(Tweens::KillAll(), 1);
    Frames(1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TransformTweens, ATweenWhoseTargetIsDestroyedDiesQuietly) {
    int updates = 0;
    bool killed = false;
    Tween move = DOLocalMove(transform, {5.0f, 5.0f, 5.0f}, 1.0f).OnUpdate([&] { ++updates; }).OnKill([&] {
        killed = true;
    });
    // Getter-and-setter tweens bound to the object must not call their setters once it is gone.
    int writes = 0;
    // This tween touches just local variables, so SetTarget is its one link to the object's
    // lifetime.
    Tween bound = Tweens::To([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f).SetTarget(object);
    Tween property =
        Tweens::To(transform, &Transform::LocalScale, &Transform::SetLocalScale, Vector3::zero, 1.0f);
    Frames(10);
    // Destruction takes effect at the end of the coming frame, so that frame still updates: 10 + 1
    // = 11. The frame after it must add nothing.
    Object::Destroy(object); // gone at the end of this frame
    Frames(1);
    EXPECT_EQ(updates, 11);
    Frames(1);
    EXPECT_EQ(updates, 11);
    EXPECT_EQ(writes, 11);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(bound.IsActive());
    EXPECT_FALSE(property.IsActive());
}

TEST_F(TransformTweens, ATargetDestroyedInsideASequenceEndsTheSequence) {
    Transform& survivor = GameObject::Create("survivor")->GetTransform();
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(DOScale(survivor, 3.0f, 0.25f)).Append(DOPunchScale(transform, Vector3::one, 0.5f));
    sequence.Append(DOScale(survivor, 0.0f, 0.25f));
    // At 0.375 s the first scale has finished at 0.25 s and the punch on the doomed object is
    // under way.
    Frames(30);
    Object::DestroyImmediate(object);
    Frames(1);
    EXPECT_FALSE(sequence.IsActive());
    Frames(80);
    // The later shrink to 0 never starts, because losing one target ends the whole sequence and
    // not just its own step.
    EXPECT_EQ(survivor.LocalScale(), Vector3(3.0f, 3.0f, 3.0f));
}
