#pragma once
// A mesh's geometry on the GPU. Missing normals are worked out from the triangles, missing
// colours read as white and missing texture coordinates as zero.

#include "desktop/gl/GlHandle.h"

#include <cstdint>

namespace Fernix::Platform {
class Mesh;
}

namespace Fernix::Desktop {

class GpuMesh {
public:
    explicit GpuMesh(const Platform::Mesh& mesh);

    void Draw() const;
    std::uint64_t Version() const { return m_version; }

private:
    GlVertexArray m_vertexArray;
    GlBuffer m_vertices;
    GlBuffer m_indices;
    GLsizei m_indexCount = 0;
    std::uint64_t m_version;
};

} // namespace Fernix::Desktop
