/*
 * Links a renderer to its geometry by looking the filter up at each GetMesh call, so a mesh
 * swapped in the filter shows at the next call.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/scene/GameObject.h"

namespace Fernix::Platform {

void MeshFilter::Describe(TypeBuilder<MeshFilter>& t) {
    t.Name("MeshFilter").Base<Component>();
    t.Field("sharedMesh", &MeshFilter::m_sharedMesh);
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
    t.Name("MeshRenderer").Base<Renderer>();
}

Mesh* MeshRenderer::GetMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh() : nullptr;
}

} // namespace Fernix::Platform
