/*
 * Holds triangle geometry and keeps its lists consistent with the vertex count. The setters for
 * normals, texture coordinates and triangles check against the current vertices, so new vertices
 * go in first. Each edit made through a method raises the version, which also tells GetBounds when
 * its cached box is out of date.
 */
#include "platform/render/Mesh.h"

#include <stdexcept>
#include <string>

namespace Fernix::Platform {

namespace {

template <class T>
void CheckPerVertex(const std::vector<T>& values, std::size_t vertexCount, const char* what) {
    // An empty list passes because it means the mesh lacks that attribute.
    if (!values.empty() && values.size() != vertexCount)
        throw std::invalid_argument(std::string("Mesh: ") + std::to_string(values.size()) + " " + what +
                                    " for " + std::to_string(vertexCount) + " vertices");
}

void CheckTriangles(const std::vector<int>& triangles, std::size_t vertexCount) {
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument("Mesh: " + std::to_string(triangles.size()) +
                                    " triangle indices is not a multiple of three");
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number.
    for (int index : triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= vertexCount)
            throw std::invalid_argument("Mesh: triangle index " + std::to_string(index) + " is outside the " +
                                        std::to_string(vertexCount) + " vertices");
}

} // namespace

void Mesh::Describe(TypeBuilder<Mesh>& t) {
    t.Name("Mesh").Base<Asset>();
    t.Field("vertices", &Mesh::m_vertices);
    t.Field("normals", &Mesh::m_normals);
    t.Field("uv", &Mesh::m_uv);
    t.Field("colors", &Mesh::m_colors);
    t.Field("triangles", &Mesh::m_triangles);
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // The other lists are not checked or resized here, so they may disagree with the new count
    // until they are set again; Validate reports it.
    m_vertices = std::move(vertices);
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    // Checking before the move means a refused list leaves the mesh and its version as they were.
    CheckPerVertex(normals, m_vertices.size(), "normals");
    m_normals = std::move(normals);
    Changed();
}

void Mesh::SetUv(std::vector<Vector2> uv) {
    CheckPerVertex(uv, m_vertices.size(), "texture coordinates");
    m_uv = std::move(uv);
    Changed();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    CheckTriangles(triangles, m_vertices.size());
    m_triangles = std::move(triangles);
    Changed();
}

void Mesh::Clear() {
    m_vertices.clear();
    m_normals.clear();
    m_uv.clear();
    m_colors.clear();
    m_triangles.clear();
    Changed();
}

void Mesh::RecalculateNormals() {
    // The vertices may have been replaced since the triangles were set, and the loop below indexes
    // them without checks.
    CheckTriangles(m_triangles, m_vertices.size());
    std::vector<Vector3> normals(m_vertices.size());
    for (std::size_t i = 0; i + 2 < m_triangles.size(); i += 3) {
        const int a = m_triangles[i], b = m_triangles[i + 1], c = m_triangles[i + 2];
        // The cross product is left unnormalised, so its length is twice the triangle's area and
        // larger faces weigh more. For a (0,0,0), b (0,1,0), c (1,0,0) it is (0,0,-1), facing -Z.
        const Vector3 face = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    // Normalising waits until all faces are summed. A vertex that no triangle uses still has a
    // zero sum here.
    for (Vector3& normal : normals)
        normal = normal.Normalized();
    m_normals = std::move(normals);
    Changed();
}

Bounds Mesh::GetBounds() const {
    // Content fills the lists directly, so the box is worked out on demand.
    if (m_boundsVersion != m_version) {
        // The versions start at 1 and 0, so the first call always computes the box.
        m_bounds = Bounds::Around(m_vertices);
        m_boundsVersion = m_version;
    }
    return m_bounds;
}

void Mesh::Validate() const {
    CheckPerVertex(m_normals, m_vertices.size(), "normals");
    CheckPerVertex(m_uv, m_vertices.size(), "texture coordinates");
    // Colours have no setter, so their count is checked only here.
    CheckPerVertex(m_colors, m_vertices.size(), "colours");
    CheckTriangles(m_triangles, m_vertices.size());
}

} // namespace Fernix::Platform
