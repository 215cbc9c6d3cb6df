// Throwing the board off and putting it back on its stand.

#include "support/BoardFixture.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

using namespace Skatepark;
using namespace Fernix::Platform;

namespace {
class BoardPoseTest : public Skatepark::Testing::BoardFixture {};
} // namespace

// The start position is copied before the throw. After 40 frames the body must have moved more
// than 1 and turned more than 10 degrees, while the controller's own transform stays at the
// origin.
TEST_F(BoardPoseTest, AThrownBoardTumblesUnderPhysicsWithItsColliderOn) {
    const Vector3 start = Body().Position();
    controller->failForce();
    auto* rigidbody = Body().GetGameObject()->GetComponent<Rigidbody>();
    ASSERT_NE(rigidbody, nullptr);
    EXPECT_TRUE(Body().GetGameObject()->GetComponent<Collider>()->Enabled());
    Frames(40);
    EXPECT_GT(Vector3::Distance(Body().Position(), start), 1.0f);
    EXPECT_GT(Quaternion::Angle(Body().Rotation(), Quaternion::identity), 10.0f) << "the torque spins it";
    EXPECT_EQ(controller->GetTransform().Position(), Vector3()) << "only the body flies";
}

TEST_F(BoardPoseTest, AResetPutsTheBoardOnItsStandUprightWithoutPhysics) {
    controller->failForce();
    Frames(20);
    controller->ResetSkateboard();
    Frames(1);
    EXPECT_EQ(Body().GetGameObject()->GetComponent<Rigidbody>(), nullptr);
    EXPECT_FALSE(Body().GetGameObject()->GetComponent<Collider>()->Enabled());
    // The stand position belongs to the controller; the body keeps a local offset of 0.15 above
    // it, so it rests at a height of 0.85.
    EXPECT_EQ(controller->GetTransform().Position(), Vector3(4.0f, 0.7f, 4.0f));
    EXPECT_EQ(Body().LocalPosition(), Vector3(0.0f, 0.15f, 0.0f));
    EXPECT_EQ(Body().LocalRotation(), Quaternion::identity);
    // Any speed or spin left over from the throw would show up as a shift during these frames.
    Frames(20);
    EXPECT_EQ(Body().LocalPosition(), Vector3(0.0f, 0.15f, 0.0f)) << "nothing moves it any more";
}

// The second throw has to reuse the body added by the first, even with no frame in between.
TEST_F(BoardPoseTest, ThrowingTwiceKeepsOneRigidBody) {
    controller->failForce();
    controller->failForce();
    EXPECT_EQ(Body().GetGameObject()->GetComponents<Rigidbody>().size(), 1u);
}
