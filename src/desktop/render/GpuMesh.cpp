/*
 * Copies a mesh into one interleaved vertex buffer and one index buffer, and records their layout
 * in a vertex array so that Draw needs no more than a bind and a call. The data is taken once, in
 * the constructor; the version stored with it lets the owner notice that the mesh has since
 * changed and build a new object.
 */
#include "desktop/render/GpuMesh.h"

#include "platform/render/Mesh.h"

#include <cstddef>
#include <vector>

namespace Fernix::Desktop {

namespace {

using Platform::Mesh;
using Platform::Vector3;

// Twelve floats in a row; the attribute offsets in the constructor are taken from these fields,
// and locations 0 to 3 follow their order.
struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

// Sums the face normals at each shared vertex and normalises at the end. The cross product is left
// at its full length, twice the triangle's area, so larger faces pull the normal harder. One or
// two indices left over at the end are ignored.
std::vector<Vector3> FaceNormals(const Mesh& mesh) {
    const std::vector<Vector3>& vertices = mesh.Vertices();
    std::vector<Vector3> normals(vertices.size());
    const std::vector<int>& triangles = mesh.Triangles();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 a = vertices[triangles[i]], b = vertices[triangles[i + 1]],
                      c = vertices[triangles[i + 2]];
        const Vector3 face = Vector3::Cross(b - a, c - a);
        for (std::size_t corner = 0; corner < 3; ++corner)
            normals[triangles[i + corner]] += face;
    }
    for (Vector3& normal : normals)
        normal = normal.Normalized();
    return normals;
}

std::vector<MeshVertex> Interleave(const Mesh& mesh) {
    const std::vector<Vector3> normals = mesh.Normals().empty() ? FaceNormals(mesh) : mesh.Normals();
    std::vector<MeshVertex> vertices(mesh.Vertices().size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 p = mesh.Vertices()[i];
        const Vector3 n = normals[i];
        MeshVertex& v = vertices[i];
        v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
        // Texture coordinates and colours are optional as a whole, but when present they need an
        // entry for every vertex.
        if (!mesh.Uv().empty()) v.uv[0] = mesh.Uv()[i].x, v.uv[1] = mesh.Uv()[i].y;
        if (!mesh.Colors().empty()) {
            const Platform::Color c = mesh.Colors()[i];
            v.color[0] = c.r, v.color[1] = c.g, v.color[2] = c.b, v.color[3] = c.a;
        }
    }
    return vertices;
}

} // namespace

GpuMesh::GpuMesh(const Mesh& mesh)
    : m_vertexArray(MakeGlVertexArray()), m_vertices(MakeGlBuffer()), m_indices(MakeGlBuffer()),
      m_indexCount(static_cast<GLsizei>(mesh.Triangles().size())), m_version(mesh.Version()) {
    const std::vector<MeshVertex> vertices = Interleave(mesh);
    glBindVertexArray(m_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the bound vertex array, so it has to be made before
    // that array is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Triangles().size() * sizeof(int)),
                 mesh.Triangles().data(), GL_STATIC_DRAW);
    FloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    FloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    FloatAttribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    FloatAttribute(3, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
    glBindVertexArray(0);
}

void GpuMesh::Draw() const {
    glBindVertexArray(m_vertexArray.Get());
    glDrawElements(GL_TRIANGLES, m_indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

} // namespace Fernix::Desktop
