#include "PhysicsFixture.h"

#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

#include <cmath>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::PhysicsFixture;

namespace {

class RaycastTest : public PhysicsFixture {};

constexpr float kTolerance = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One placement of the ramp and one ray against it. Point and normal are expected in world space,
// after position, rotation and scale have been applied.
struct RampCase {
    const char* name;
    Vector3 position;
    Vector3 eulerAngles;
    Vector3 scale;
    Vector3 origin;
    Vector3 direction;
    Vector3 point;
    Vector3 normal;
};

} // namespace

TEST_F(RaycastTest, RayMeetsATriangleMeshWhereItsTransformPutsIt) {
    // The unscaled ramp follows y = x, so its upper normal is (-1, 1, 0) normalised, with
    // components of about 0.707.
    const float s = std::sqrt(0.5f);
    // For the ramp stretched to twice its height: the surface is y = 2x, so the normal is (-2, 1,
    // 0) / sqrt(5). Scaling the old normal like a point would give (-1, 2, 0) / sqrt(5), which the
    // case tells apart.
    const float n2 = 1.0f / std::sqrt(5.0f);
    const RampCase cases[] = {
        {"plain", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 5, 0}, {0, -1, 0}, {1, 1, 0}, {-s, s, 0}},
        {"second triangle",
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {1.5f, 5, -0.5f},
         {0, -1, 0},
         {1.5f, 1.5f, -0.5f},
         {-s, s, 0}},
        {"moved", {10, 1, 0}, {0, 0, 0}, {1, 1, 1}, {11, 5, 0}, {0, -1, 0}, {11, 2, 0}, {-s, s, 0}},
        {"stretched", {10, 0, 0}, {0, 0, 0}, {1, 2, 1}, {11, 5, 0}, {0, -1, 0}, {11, 2, 0}, {-2 * n2, n2, 0}},
        // Turned 180° about Y the ramp rises towards -X.
        {"turned", {0, 0, 0}, {0, 180, 0}, {1, 1, 1}, {-1, 5, 0}, {0, -1, 0}, {-1, 1, 0}, {s, s, 0}},
        {"sideways", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {-3, 1, 0}, {1, 0, 0}, {1, 1, 0}, {-s, s, 0}},
        // From below the normal faces the ray.
        {"from below", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, -5, 0}, {0, 1, 0}, {1, 1, 0}, {s, -s, 0}},
    };
    for (const RampCase& c : cases) {
        SCOPED_TRACE(c.name);
        MeshCollider* ramp = Ramp(c.position);
        ramp->GetTransform().SetEulerAngles(c.eulerAngles);
        ramp->GetTransform().SetLocalScale(c.scale);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit, 500.0f));
        ExpectNear(hit.point, c.point);
        ExpectNear(hit.normal, c.normal);
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.origin, c.point), kTolerance);
        EXPECT_EQ(hit.collider, ramp);
        EXPECT_GE(hit.triangleIndex, 0);
        // The ramp must go at once: several cases use the same position, and a leftover ramp could
        // be hit in place of the new one.
        Object::DestroyImmediate(ramp->GetGameObject());
    }
}

TEST_F(RaycastTest, MaxDistanceAndMissesLeaveTheHitAlone) {
    Ramp();
    RaycastHit hit;
    // A value no real distance can have, so a write by a failed cast would show.
    hit.distance = -7;
    // The surface is at y = 1 here, 4 below the origin, so 3.9 falls short and the 4.1 further
    // down reaches it.
    EXPECT_FALSE(Physics::Raycast({1, 5, 0}, Vector3::down, hit, 3.9f));
    EXPECT_FALSE(Physics::Raycast({5, 5, 0}, Vector3::down, hit, 500.0f));
    EXPECT_FALSE(Physics::Raycast({1, 5, 0}, Vector3::up, hit, 500.0f));
    EXPECT_FALSE(Physics::Raycast({1, 5, 0}, Vector3::zero, hit, 500.0f));
    EXPECT_EQ(hit.distance, -7);
    EXPECT_TRUE(Physics::Raycast({1, 5, 0}, Vector3::down, hit, 4.1f));
    EXPECT_TRUE(Physics::Raycast({1, 5, 0}, Vector3::down)); // no limit
    // Straight down the edge between the two triangles: still one hit for the collider.
    EXPECT_EQ(Physics::RaycastAll(Ray({1, 5, 0}, Vector3::down)).size(), 1u);
}

TEST_F(RaycastTest, LayerMasksChooseWhatIsHit) {
    MeshCollider* ramp = Ramp();
    ramp->GetGameObject()->SetLayer(8);
    EXPECT_TRUE(Physics::Raycast({1, 5, 0}, Vector3::down, 500.0f, 1 << 8));
    EXPECT_FALSE(Physics::Raycast({1, 5, 0}, Vector3::down, 500.0f, 1 << 9));
    EXPECT_TRUE(Physics::Raycast({1, 5, 0}, Vector3::down, 500.0f));
    ramp->GetGameObject()->SetLayer(2); // "Ignore Raycast"
    // Without a mask argument layer 2 is skipped; kAllLayers has to be passed to reach it.
    EXPECT_FALSE(Physics::Raycast({1, 5, 0}, Vector3::down, 500.0f));
    EXPECT_TRUE(Physics::Raycast({1, 5, 0}, Vector3::down, 500.0f, Physics::kAllLayers));
}

TEST_F(RaycastTest, OnlyEnabledCollidersOnActiveObjectsAreHit) {
    BoxCollider* box = Box({0, 0, 0}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down, hit));
    ExpectNear(hit.point, {0, 1, 0});
    ExpectNear(hit.normal, Vector3::up);
    EXPECT_NEAR(hit.distance, 4, kTolerance);

    // Each way of hiding the box is undone before the next is tried, so each miss has a single
    // cause.
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::down));
    box->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down));
    box->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::down));
    box->GetGameObject()->SetActive(true);
    Object::DestroyImmediate(box);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::down));
}

TEST_F(RaycastTest, CollidersFollowTheirTransformAndShape) {
    BoxCollider* box = Box({0, 0, 0}, {2, 2, 2});
    box->SetCenter({0, 1, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, hit));
    ExpectNear(hit.point, {0, 2, 0});

    box->GetTransform().SetLocalScale({1, 2, 1}); // the centre scales too: top at 4
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, hit));
    ExpectNear(hit.point, {0, 4, 0});

    box->GetTransform().SetPosition({5, 0, 0});
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down));
    ASSERT_TRUE(Physics::Raycast({5, 10, 0}, Vector3::down, hit));

    // The scale of 2 still applies: the centre lies at 1 * 2 = 2 and the half height is 2 * 2 = 4,
    // so the top is at 6.
    box->SetSize({2, 4, 2});
    ASSERT_TRUE(Physics::Raycast({5, 10, 0}, Vector3::down, hit));
    ExpectNear(hit.point, {5, 6, 0});

    auto* sphere = GameObject::Create("sphere")->AddComponent<SphereCollider>();
    sphere->GetTransform().SetPosition({-5, 0, 0});
    sphere->SetRadius(1.5f);
    ASSERT_TRUE(Physics::Raycast({-5, 10, 0}, Vector3::down, hit));
    ExpectNear(hit.point, {-5, 1.5f, 0});
    EXPECT_EQ(hit.collider, sphere);
}

TEST_F(RaycastTest, AMeshColliderFollowsEditsOfItsMesh) {
    MeshCollider* ramp = Ramp();
    Mesh* mesh = ramp->SharedMesh();
    // Raises the four corners by 1 and keeps the triangles, so the hit at x = 1 moves from y = 1
    // to y = 2 without the mesh being assigned to the collider again.
    mesh->SetVertices({{0, 1, -1}, {0, 1, 1}, {2, 3, 1}, {2, 3, -1}});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 0}, Vector3::down, hit));
    ExpectNear(hit.point, {1, 2, 0});
    ramp->SetSharedMesh(nullptr);
    EXPECT_FALSE(Physics::Raycast({1, 5, 0}, Vector3::down));
}

// A park's mesh tree takes long to build: it is built as the collider joins (while its scene loads),
// not by the first step or raycast of play. A defective mesh shows when that happened.
TEST_F(RaycastTest, AMeshColliderIsShapedAsItJoinsTheWorld) {
    GameObject* ramp = GameObject::Create("ramp");
    ramp->SetActive(false);
    Mesh* broken = RampMesh();
    broken->SetVertices({{0, 0, 0}, {1, 0, 0}}); // its triangles name vertices it no longer has
    ramp->AddComponent<MeshCollider>()->SetSharedMesh(broken);
    EXPECT_TRUE(log.Lines().empty());
    ramp->SetActive(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Mesh collider over"));
}

TEST_F(RaycastTest, RaycastAllListsHitsNearestFirst) {
    // Created from the bottom up, so a list in creation order would fail. The tops are at 0.5 and
    // 3.5, which from y = 10 gives distances of 9.5 and 6.5.
    BoxCollider* low = Box({0, 0, 0}, {1, 1, 1}, "low");
    BoxCollider* high = Box({0, 3, 0}, {1, 1, 1}, "high");
    BoxCollider* aside = Box({3, 3, 0}, {1, 1, 1}, "aside");
    const std::vector<RaycastHit> hits = Physics::RaycastAll(Ray({0, 10, 0}, Vector3::down));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, high);
    EXPECT_EQ(hits[1].collider, low);
    EXPECT_NEAR(hits[0].distance, 6.5f, kTolerance);
    EXPECT_NEAR(hits[1].distance, 9.5f, kTolerance);
    RaycastHit nearest;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, Vector3::down), nearest));
    EXPECT_EQ(nearest.collider, high);
    EXPECT_NE(nearest.collider, aside);
}

TEST_F(RaycastTest, HitsOnABodyNameTheColliderAndItsRigidbody) {
    Rigidbody* body = FallingBox({0, 5, 0});
    auto* child = GameObject::Create("child")->AddComponent<BoxCollider>();
    child->GetTransform().SetParent(&body->GetTransform(), false);
    // Under a body at (0, 5, 0) this puts the child's centre at (2, 5, 0) and its top at 5.5. The
    // hit names the child's collider and transform, while the rigidbody is found on the parent.
    child->GetTransform().SetLocalPosition({2, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2, 10, 0}, Vector3::down, hit));
    EXPECT_EQ(hit.collider, child);
    EXPECT_EQ(hit.GetRigidbody(), body);
    EXPECT_EQ(hit.GetTransform(), &child->GetTransform());
    ExpectNear(hit.point, {2, 5.5f, 0});
}
