/*
 * Takes one object tree from JSON files to a working copy in the scene, across physics, rendering,
 * particles and animation. The test writes the assets to a temporary folder, loads the root object
 * by name, instantiates it and then checks the copied fields. At the end it runs frames, so that
 * the clip moves the child and a ray finds the collider at its animated height. Type registration
 * and the content root have to be in place before the load.
 */
#include "../files/TempFolder.h"
#include "../support/EngineFixture.h"

#include "platform/animation/AnimationTypes.h"
#include "platform/animation/Animator.h"
#include "platform/content/Resources.h"
#include "platform/files/Files.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;
using Fernix::Platform::Testing::TempFolder;

namespace {
class ContentTypesTest : public EngineFixture {};
} // namespace

TEST_F(ContentTypesTest, ABoardAuthoredAsDataWorksOnceCopiedIntoTheScene) {
    // The load has to turn type names such as "BoxCollider" into components, so the types are
    // registered ahead of it.
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterAnimationTypes();
    TempFolder folder;
    Files::WriteAllText(folder / "Deck.json", R"({"type": "Mesh", "fields": {
        "vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 1]], "triangles": [0, 1, 2]}})");
    Files::WriteAllText(folder / "Glow.json",
                        R"({"type": "Material", "fields": {"colors": {"_Color": [0, 0, 1, 1]}}})");
    // The path names a child of the animated object, and the keys take its local height from 1 at
    // 0 s to 3 at 1 s.
    Files::WriteAllText(folder / "Ollie.json", R"({"type": "AnimationClip", "fields": {"curves": [
        {"path": "Body", "property": "localPosition.y", "keys": [[0, 1], [1, 3]]}]}})");
    Files::WriteAllText(folder / "Tricks.json", R"({"type": "AnimatorController", "fields": {
        "states": [{"name": "Ollie", "clip": "Ollie"}], "defaultState": "Ollie"}})");
    // Refers to the other assets by file name without the extension. The collider starts disabled,
    // so the copy can be checked for keeping that flag, and the body is kinematic, so gravity
    // leaves its height to the clip.
    Files::WriteAllText(folder / "Board.json", R"({"root": {"name": "Board", "components": [
            {"type": "Animator", "fields": {"controller": "Tricks"}},
            {"type": "ParticleSystem", "fields": {"main": {"loop": false, "startLifetime": 2, "playOnAwake": false},
                                                  "shape": {"shapeType": "Sphere"}}},
            {"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 24}}],
        "children": [{"name": "Body", "components": [
            {"type": "BoxCollider", "fields": {"size": [4, 2, 4], "enabled": false}},
            {"type": "Rigidbody", "fields": {"isKinematic": true, "collisionDetectionMode": "Continuous"}},
            {"type": "MeshFilter", "fields": {"sharedMesh": "Deck"}},
            {"type": "MeshRenderer", "fields": {"materials": ["Glow"]}}]}]}})");
    Resources::SetRoot(folder.Path());
    auto* board = Resources::Load<GameObject>("Board");
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down)); // a template takes no part

    GameObject* copy = GameObject::Instantiate(*board);
    Transform* body = copy->GetTransform().Find("Body");
    ASSERT_NE(body, nullptr);
    auto* collider = body->GetGameObject()->GetComponent<BoxCollider>();
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down));
    collider->SetEnabled(true);
    EXPECT_EQ(collider->Size(), Vector3(4, 2, 4));
    EXPECT_EQ(body->GetGameObject()->GetComponent<Rigidbody>()->GetCollisionDetectionMode(),
              CollisionDetectionMode::Continuous);
    auto* renderer = body->GetGameObject()->GetComponent<MeshRenderer>();
    // The blue comes from "_Color" in Glow.json, so this also proves that the name in the
    // materials list was resolved.
    EXPECT_EQ(renderer->SharedMaterial()->MainColor(), Color::blue);
    EXPECT_EQ(renderer->GetMesh()->VertexCount(), 3);
    EXPECT_EQ(copy->GetComponent<Camera>()->OrthographicSize(), 24.0f);
    EXPECT_FALSE(copy->GetComponent<ParticleSystem>()->main.loop);
    EXPECT_EQ(copy->GetComponent<ParticleSystem>()->shape.shapeType, ParticleSystemShapeType::Sphere);

    // The second frame shows the clip at 0.25 s, where the height is 1 + 2 * 0.25 = 1.5.
    Frames(2, 0.25f);
    // The default state started when the copy woke (shown from its start on the first frame).
    EXPECT_NEAR(body->LocalPosition().y, 1.5f, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, hit));
    // The collider has followed the animated child: half its height of 2 above 1.5 puts the top at
    // 2.5.
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
}
