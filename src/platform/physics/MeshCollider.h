#pragma once
// A static triangle-mesh collider over a mesh asset; it follows edits of the mesh. A mesh collider
// never moves with a rigid body: under one it stays out of that body's shape.

#include "platform/objects/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

namespace Fernix::Platform {

class MeshCollider final : public Collider {
    FERNIX_REFLECTED(MeshCollider)
public:
    Mesh* SharedMesh() const { return m_sharedMesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { m_sharedMesh = mesh; }

    ColliderShape Shape() const override;

    static void Describe(TypeBuilder<MeshCollider>& t);

private:
    Ref<Mesh> m_sharedMesh;
};

} // namespace Fernix::Platform
