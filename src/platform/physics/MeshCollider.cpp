/*
 * Reports the shared mesh with its version, so an edited mesh compares unequal and gets rebuilt.
 * Without a live mesh the pointer stays null.
 */
#include "platform/physics/MeshCollider.h"

namespace Fernix::Platform {

void MeshCollider::Describe(TypeBuilder<MeshCollider>& t) {
    t.Name("MeshCollider").Base<Collider>();
    t.Field("sharedMesh", &MeshCollider::m_sharedMesh);
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Mesh;
    if (const Mesh* mesh = m_sharedMesh.Get()) {
        shape.mesh = mesh;
        shape.meshVersion = mesh->Version();
    }
    return shape;
}

} // namespace Fernix::Platform
