#pragma once
// Scene helpers for physics tests: boxes, a ramp mesh, fixed steps of 0.02 s.

#include "../support/EngineFixture.h"

#include "platform/loop/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Fernix::Platform::Testing {

class PhysicsFixture : public EngineFixture {
protected:
    static constexpr float kStep = 0.02f;

    PhysicsFixture() { Time::SetFixedDeltaTime(kStep); }

    // One fixed step per frame.
    void Steps(int count) { Frames(count, kStep); }

    static BoxCollider* Box(Vector3 position, Vector3 size, const char* name = "box") {
        auto* box = GameObject::Create(name)->AddComponent<BoxCollider>();
        box->GetTransform().SetPosition(position);
        box->SetSize(size);
        return box;
    }

    // The plane y = x for x in [0, 2] and z in [-1, 1], facing up and to the left.
    static Mesh* RampMesh() {
        auto* mesh = Asset::Create<Mesh>();
        mesh->SetVertices({{0, 0, -1}, {0, 0, 1}, {2, 2, 1}, {2, 2, -1}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }

    static MeshCollider* Ramp(Vector3 position = Vector3::zero) {
        auto* collider = GameObject::Create("ramp")->AddComponent<MeshCollider>();
        collider->SetSharedMesh(RampMesh());
        collider->GetTransform().SetPosition(position);
        return collider;
    }

    static Rigidbody* FallingBox(Vector3 position, Vector3 size = Vector3::one) {
        BoxCollider* box = Box(position, size, "body");
        return box->GetGameObject()->AddComponent<Rigidbody>();
    }
};

} // namespace Fernix::Platform::Testing
