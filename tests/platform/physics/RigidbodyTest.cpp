/*
 * Runs bodies through fixed steps and compares velocity, position and rotation with values worked
 * out by hand. The tests create bodies and boxes, apply forces or settings, advance a whole number
 * of steps and read the state back from the body or its transform. The numbers rest on kStep being
 * 0.02 s. Forces and torques in Force mode act in the next step, while impulses change the
 * velocity at once, so the order of call, check and step matters.
 */
#include "PhysicsFixture.h"

#include "platform/context/Context.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"

#include <vector>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::PhysicsFixture;

namespace {

class RigidbodyTest : public PhysicsFixture {};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

TEST_F(RigidbodyTest, FallsUnderGravityOntoABoxAndComesToRest) {
    Box({0, 0, 0}, {10, 1, 10}, "ground"); // top at 0.5
    Rigidbody* body = FallingBox({0, 5, 0});
    Steps(25);
    // Semi-implicit Euler: v = -g t exactly, y = y0 - g dt² n(n+1)/2.
    EXPECT_NEAR(body->Velocity().y, -9.81f * 0.5f, 1e-3f);
    // For 25 steps n(n+1)/2 is 325 and the drop 9.81 * 0.0004 * 325 = 1.275, so the body is near
    // 3.725 and still clear of the ground.
    EXPECT_NEAR(body->Position().y, 5.0f - 9.81f * kStep * kStep * 25 * 26 / 2, 1e-3f);
    Steps(150);
    // The ground's top at 0.5 plus half the body's height of 1 gives a resting centre at 1.
    ExpectNear(body->Position(), {0, 1.0f, 0}, 0.02f);
    EXPECT_LT(body->Velocity().Magnitude(), 0.05f);
    EXPECT_LT(Quaternion::Angle(body->Rotation(), Quaternion::identity), 1.0f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheyShould) {
    // The table follows from F / m * dt: 10 / 2 * 0.02 = 0.1 for Force, 10 * 0.02 = 0.2 for
    // Acceleration, 10 / 2 = 5 for Impulse, and 10 for VelocityChange, where neither mass nor time
    // counts.
    struct Case {
        ForceMode mode;
        Vector3 immediately; // velocity right after AddForce
        Vector3 afterStep;   // velocity after one step
    };
    // Mass 2, force (10, 0, 0), a step of 0.02 s.
    const Case cases[] = {
        {ForceMode::Force, {0, 0, 0}, {0.1f, 0, 0}},
        {ForceMode::Acceleration, {0, 0, 0}, {0.2f, 0, 0}},
        {ForceMode::Impulse, {5, 0, 0}, {5, 0, 0}},
        {ForceMode::VelocityChange, {10, 0, 0}, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* body = FallingBox({0, 0, 0});
        body->SetMass(2);
        // Gravity would add about -0.196 to y in each step and spoil the comparison.
        body->SetUseGravity(false);
        body->AddForce({10, 0, 0}, c.mode);
        ExpectNear(body->Velocity(), c.immediately, 1e-5f);
        Steps(1);
        ExpectNear(body->Velocity(), c.afterStep, 1e-4f);
        Steps(1); // a force lasts one step only
        ExpectNear(body->Velocity(), c.afterStep, 1e-4f);
        Object::DestroyImmediate(body->GetGameObject());
    }
}

TEST_F(RigidbodyTest, TorqueTurnsThroughTheInertiaOfTheShape) {
    Rigidbody* body = FallingBox({0, 0, 0}, {1, 1, 1});
    body->SetUseGravity(false);
    body->SetAngularDrag(0);
    // A unit cube of mass 1: m (1² + 1²) / 12 about each axis.
    ExpectNear(body->InertiaTensor(), Vector3::one / 6.0f, 1e-3f);
    body->AddTorque({1, 0, 0}, ForceMode::Impulse);
    ExpectNear(body->AngularVelocity(), {6, 0, 0}, 1e-2f);
    body->SetAngularVelocity(Vector3::zero);
    body->AddTorque({0, 0, 1}, ForceMode::Force);
    Steps(1);
    ExpectNear(body->AngularVelocity(), {0, 0, 6 * kStep}, 1e-3f);
    // 0.12 rad/s over ten steps is 0.12 * 0.2 = 0.024 rad, about 1.4°, well above the 0.5° asked
    // for below.
    Steps(10);
    // It keeps turning about z, and the transform follows.
    EXPECT_GT(body->GetTransform().EulerAngles().z, 0.5f);
}

TEST_F(RigidbodyTest, RemovingTheBodyLeavesTheObjectWhereItWas) {
    Rigidbody* body = FallingBox({0, 5, 0});
    body->AddForce({50, 0, 0});
    body->AddTorque({5, 5, 5});
    Steps(10);
    // Pose and object are read first, since the body can't be used once it has been destroyed.
    const Vector3 position = body->Position();
    const Quaternion rotation = body->Rotation();
    GameObject* object = body->GetGameObject();
    Object::DestroyImmediate(body);
    Steps(10);
    EXPECT_EQ(object->GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(object->GetTransform().Position(), position);
    EXPECT_EQ(object->GetTransform().Rotation(), rotation);
    // Its collider stays, now static where the body stopped.
    EXPECT_TRUE(Physics::Raycast({position.x, 20, position.z}, Vector3::down));
}

TEST_F(RigidbodyTest, AddedAtRunTimeToAThrownObject) {
    Box({0, 0, 0}, {20, 1, 20}, "ground");
    BoxCollider* board = Box({0, 3, 0}, {1, 0.2f, 0.3f}, "board");
    board->SetEnabled(false);
    Steps(5); // a disabled collider and no body: nothing moves
    EXPECT_EQ(board->GetTransform().Position(), Vector3(0, 3, 0));
    board->SetEnabled(true);
    auto* body = board->GetGameObject()->AddComponent<Rigidbody>();
    body->AddForce({100, 225, -50});
    body->AddTorque({50, 50, 50});
    // The upward force works for one step: at mass 1 it gives 225 * 0.02 = 4.5, against about 0.2
    // lost to gravity, so the board rises first.
    Steps(1);
    EXPECT_GT(body->Velocity().y, 0.0f);
    EXPECT_GT(body->AngularVelocity().Magnitude(), 0.0f);
    Steps(300);
    // The ground ends at 0.5. A board lying flat has its centre at 0.6 and one on its narrow side
    // at 0.65; the bounds admit both, but not one standing on end, at 1.0.
    EXPECT_GT(body->Position().y, 0.5f); // on the ground, not through it
    EXPECT_LT(body->Position().y, 0.8f);
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBody) {
    Rigidbody* body = FallingBox({0, 5, 0});
    Steps(5);
    body->GetTransform().SetPosition({10, 20, 0});
    Steps(1);
    EXPECT_NEAR(body->Position().x, 10, 1e-4f);
    // Just below 20, because the step still applies gravity, now from the new position.
    EXPECT_GT(body->Position().y, 19.0f);
    EXPECT_LT(body->Position().y, 20.0f);
}

TEST_F(RigidbodyTest, KinematicBodiesAndConstraints) {
    Rigidbody* kinematic = FallingBox({0, 5, 0});
    kinematic->SetIsKinematic(true);
    Rigidbody* frozen = FallingBox({5, 5, 0});
    // Y is held against gravity and the rotation against the torque, while the force along Z,
    // which no flag covers, still moves the body.
    frozen->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    frozen->AddForce({0, 0, 100});
    frozen->AddTorque({10, 10, 10});
    Steps(10);
    EXPECT_EQ(kinematic->Position(), Vector3(0, 5, 0));
    EXPECT_NEAR(frozen->Position().y, 5, 1e-5f);
    EXPECT_GT(frozen->Position().z, 0.0f);
    EXPECT_EQ(frozen->Rotation(), Quaternion::identity);
}

TEST_F(RigidbodyTest, ContinuousDetectionStopsAFastBodyAtAThinWall) {
    // At 150 units/s the box covers 3 units in a step, from y = 2 to about -1, so no step ends
    // with it touching the 0.05 thick floor. Discrete detection lets it through; Continuous has to
    // find the contact on the way.
    const auto finalHeight = [&](CollisionDetectionMode mode) {
        BoxCollider* floor = Box({0, 0, 0}, {4, 0.05f, 4}, "floor");
        Rigidbody* body = FallingBox({0, 2, 0}, {0.2f, 0.2f, 0.2f});
        body->SetCollisionDetectionMode(mode);
        body->SetVelocity({0, -150, 0});
        Steps(10);
        const float y = body->Position().y;
        // Both objects go, so the second mode starts without the first run's floor and body.
        Object::DestroyImmediate(body->GetGameObject());
        Object::DestroyImmediate(floor->GetGameObject());
        return y;
    };
    EXPECT_LT(finalHeight(CollisionDetectionMode::Discrete), -1.0f);
    EXPECT_GT(finalHeight(CollisionDetectionMode::Continuous), -0.05f);
}

TEST_F(RigidbodyTest, BadSettingsAreRefused) {
    Rigidbody* body = FallingBox({0, 0, 0});
    EXPECT_THROW(body->SetMass(0), std::invalid_argument);
    EXPECT_THROW(body->SetDrag(-1), std::invalid_argument);
    EXPECT_THROW(Physics::Simulate(0), std::invalid_argument);
    EXPECT_EQ(body->Mass(), 1.0f);
}

TEST_F(RigidbodyTest, TheSameRunTwiceGivesTheSamePositions) {
    const auto run = [] {
        // Each run gets a Context of its own, so the first scene can't reach into the second. It
        // ends with the lambda; the positions outlive it as plain values.
        Context context;
        Time::SetFixedDeltaTime(kStep);
        Ramp({-1, 0, 0});
        Box({0, -1, 0}, {20, 1, 20}, "ground");
        Rigidbody* board = FallingBox({0, 4, 0}, {1, 0.2f, 0.3f});
        board->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
        board->AddForce({120, 230, -80});
        board->AddTorque({50, 50, 50});
        std::vector<Vector3> positions;
        for (int i = 0; i < 200; ++i) {
            PlayerLoop::RunFrame(kStep);
            positions.push_back(board->Position());
        }
        return positions;
    };
    const std::vector<Vector3> first = run(), second = run();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
        EXPECT_EQ(first[i].z, second[i].z);
    }
    // Guards against a board that stood still, which would make two equal runs as well.
    EXPECT_NE(first.front().x, first.back().x);
}

TEST_F(RigidbodyTest, ABodyInThePlaneFallsAndFollowsMovePosition) {
    auto* dynamic = GameObject::Create("dynamic")->AddComponent<Rigidbody2D>();
    auto* kinematic = GameObject::Create("kinematic")->AddComponent<Rigidbody2D>();
    kinematic->SetBodyType(RigidbodyType2D::Kinematic);
    // The depth of 5 has to survive both the velocity and MovePosition, which carry x and y alone.
    kinematic->GetTransform().SetPosition({0, 0, 5});
    kinematic->SetVelocity({1, 0});
    Steps(10);
    EXPECT_NEAR(dynamic->Velocity().y, -9.81f * 10 * kStep, 1e-4f);
    EXPECT_LT(dynamic->Position().y, 0.0f);
    EXPECT_NEAR(kinematic->Position().x, 10 * kStep, 1e-5f);
    kinematic->MovePosition({3, 4});
    EXPECT_NEAR(kinematic->Position().x, 10 * kStep, 1e-5f); // on the next step
    Steps(1);
    EXPECT_EQ(kinematic->GetTransform().Position(), Vector3(3, 4, 5));
}
