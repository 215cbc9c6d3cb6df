#pragma once
// Triangle geometry as an asset: vertex positions with optional normals, texture coordinates and
// colours (one per vertex), and triangles as index triples. Front faces wind clockwise seen from
// the front, so each face normal is cross(b - a, c - a) in the engine's left-handed frame.

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Asset.h"
#include "platform/render/Bounds.h"

#include <cstdint>
#include <vector>

namespace Fernix::Platform {

class Mesh final : public Asset {
    FERNIX_REFLECTED(Mesh)
public:
    const std::vector<Vector3>& Vertices() const { return m_vertices; }
    const std::vector<Vector3>& Normals() const { return m_normals; }
    const std::vector<Vector2>& Uv() const { return m_uv; }
    const std::vector<Color>& Colors() const { return m_colors; }
    const std::vector<int>& Triangles() const { return m_triangles; }
    int VertexCount() const { return static_cast<int>(m_vertices.size()); }

    void SetVertices(std::vector<Vector3> vertices);
    // The per-vertex lists must be empty or as long as the vertices (std::invalid_argument otherwise).
    void SetNormals(std::vector<Vector3> normals);
    void SetUv(std::vector<Vector2> uv);
    // A multiple of three indices, each naming an existing vertex (std::invalid_argument otherwise).
    void SetTriangles(std::vector<int> triangles);
    void Clear();

    // Per vertex: the normalised sum of the face normals of the triangles that use it.
    void RecalculateNormals();
    // Kept up to date with the vertices.
    Bounds GetBounds() const;

    // Changes with every edit, so that users of the geometry (colliders, renderers) can tell.
    std::uint64_t Version() const { return m_version; }

    // Throws std::invalid_argument when the lists do not fit together (content is checked here).
    void Validate() const;

    static void Describe(TypeBuilder<Mesh>& t);

private:
    void Changed() { ++m_version; }

    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uv;
    std::vector<Color> m_colors;
    std::vector<int> m_triangles;
    std::uint64_t m_version = 1;
    mutable std::uint64_t m_boundsVersion = 0;
    mutable Bounds m_bounds;
};

} // namespace Fernix::Platform
