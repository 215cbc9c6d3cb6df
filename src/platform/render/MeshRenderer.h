#pragma once
// A mesh on a scene object: the filter holds the geometry, the renderer draws it with its materials.

#include "platform/objects/Ref.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace Fernix::Platform {

class MeshFilter final : public Component {
    FERNIX_REFLECTED(MeshFilter)
public:
    Mesh* SharedMesh() const { return m_sharedMesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { m_sharedMesh = mesh; }

    static void Describe(TypeBuilder<MeshFilter>& t);

private:
    Ref<Mesh> m_sharedMesh;
};

class MeshRenderer final : public Renderer {
    FERNIX_REFLECTED(MeshRenderer)
public:
    // The mesh of the filter beside it, if any.
    Mesh* GetMesh() const;

    static void Describe(TypeBuilder<MeshRenderer>& t);
};

} // namespace Fernix::Platform
