/*
 * Builds box, quad, cylinder and sphere meshes by gathering vertices and triangle indices in a
 * local Geometry and moving them into a new Mesh as the last step. Box and Quad are put together
 * from flat faces. Cylinder and Sphere lay out a grid of vertices and join neighbours by index
 * arithmetic, so the order of their Add calls and the index formulas must change together. Segment
 * and ring counts are checked first, so a rejected call creates no asset.
 */
#include "platform/render/MeshBuilder.h"

#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace Fernix::Platform {

namespace {

// The vertex lists grow only through Add, one entry each, so they stay equally long and one index
// names the same vertex in all three.
class Geometry {
public:
    int Add(Vector3 position, Vector3 normal, Vector2 uv) {
        m_vertices.push_back(position);
        m_normals.push_back(normal);
        m_uv.push_back(uv);
        return static_cast<int>(m_vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { m_triangles.insert(m_triangles.end(), {a, b, c}); }
    // A flat face; cross(halfV, halfU) points along the normal, so it winds clockwise from the front.
    void Face(Vector3 center, Vector3 halfU, Vector3 halfV) {
        // The normal follows from the half extents, so swapping halfU and halfV turns the face
        // round. With halfU along +X and halfV along +Y, as in Quad, it is -Z.
        const Vector3 normal = Vector3::Cross(halfV, halfU).Normalized();
        const int first = Add(center - halfU - halfV, normal, {0, 0});
        Add(center - halfU + halfV, normal, {0, 1});
        Add(center + halfU + halfV, normal, {1, 1});
        Add(center + halfU - halfV, normal, {1, 0});
        Triangle(first, first + 1, first + 2);
        Triangle(first, first + 2, first + 3);
    }
    Mesh* Build() {
        auto* mesh = Asset::Create<Mesh>();
        mesh->SetVertices(std::move(m_vertices));
        mesh->SetNormals(std::move(m_normals));
        mesh->SetUv(std::move(m_uv));
        mesh->SetTriangles(std::move(m_triangles));
        return mesh;
    }

private:
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uv;
    std::vector<int> m_triangles;
};

void RequireAtLeast(int value, int least, const char* what) {
    if (value < least)
        throw std::invalid_argument(std::string("MeshBuilder: ") + what + " must be at least " +
                                    std::to_string(least) + ", not " + std::to_string(value));
}

// Round the Y axis, angle growing from +X towards +Z.
Vector3 Around(float angle) {
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

void CylinderCap(Geometry& geometry, float radius, float y, int segments) {
    const Vector3 normal = y > 0 ? Vector3::up : Vector3::down;
    const int center = geometry.Add({0, y, 0}, normal, {0.5f, 0.5f});
    // Relies on Add handing out consecutive indices: rim vertex i is first + i.
    const int first = center + 1;
    for (int i = 0; i <= segments; ++i) {
        const Vector3 direction =
            Around(2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments));
        geometry.Add(direction * radius + Vector3(0, y, 0), normal,
                     {0.5f + 0.5f * direction.x, 0.5f + 0.5f * direction.z});
    }
    for (int i = 0; i < segments; ++i) {
        // Seen from below, the rim runs the other way round, so the lower cap swaps the last two
        // indices to keep facing outwards.
        if (y > 0)
            geometry.Triangle(center, first + i + 1, first + i);
        else
            geometry.Triangle(center, first + i, first + i + 1);
    }
}

} // namespace

Mesh* MeshBuilder::Box(Vector3 size) {
    const Vector3 h = size * 0.5f;
    Geometry geometry;
    geometry.Face({0, h.y, 0}, {h.x, 0, 0}, {0, 0, h.z});  // top
    geometry.Face({0, -h.y, 0}, {0, 0, h.z}, {h.x, 0, 0}); // bottom
    geometry.Face({h.x, 0, 0}, {0, h.y, 0}, {0, 0, h.z});  // right
    geometry.Face({-h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}); // left
    geometry.Face({0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0}); // front
    geometry.Face({0, 0, -h.z}, {h.x, 0, 0}, {0, h.y, 0}); // back
    return geometry.Build();
}

Mesh* MeshBuilder::Quad(float width, float height) {
    Geometry geometry;
    geometry.Face(Vector3::zero, {width * 0.5f, 0, 0}, {0, height * 0.5f, 0});
    return geometry.Build();
}

Mesh* MeshBuilder::Cylinder(float radius, float height, int segments) {
    RequireAtLeast(segments, 3, "cylinder segments");
    Geometry geometry;
    const float half = height * 0.5f;
    // Runs to segments inclusive: the last column repeats the first position with u = 1 instead of
    // 0, so the texture does not run backwards across the seam. With 3 segments that gives 4
    // columns and 8 side vertices.
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 direction = Around(2.0f * Mathf::PI * u);
        geometry.Add(direction * radius + Vector3(0, -half, 0), direction, {u, 0});
        geometry.Add(direction * radius + Vector3(0, half, 0), direction, {u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        // Each column added its bottom vertex and then its top, so column 1 holds indices 2 and 3
        // and its neighbour 4 and 5.
        const int bottom = 2 * i, top = bottom + 1, nextBottom = bottom + 2, nextTop = bottom + 3;
        geometry.Triangle(bottom, top, nextTop);
        geometry.Triangle(bottom, nextTop, nextBottom);
    }
    CylinderCap(geometry, radius, half, segments);
    CylinderCap(geometry, radius, -half, segments);
    return geometry.Build();
}

Mesh* MeshBuilder::Sphere(float radius, int segments, int rings) {
    RequireAtLeast(segments, 3, "sphere segments");
    // With a single ring, both pole tests below would drop their triangle and the mesh would have
    // no faces.
    RequireAtLeast(rings, 2, "sphere rings");
    Geometry geometry;
    const int columns = segments + 1;
    for (int ring = 0; ring <= rings; ++ring) {
        const float v = static_cast<float>(ring) / static_cast<float>(rings);
        const float polar = Mathf::PI * v;
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            const Vector3 around = Around(2.0f * Mathf::PI * u);
            const Vector3 normal(around.x * std::sin(polar), std::cos(polar), around.z * std::sin(polar));
            geometry.Add(normal * radius, normal, {u, 1.0f - v});
        }
    }
    for (int ring = 0; ring < rings; ++ring)
        for (int i = 0; i < segments; ++i) {
            // Rows run from the +Y pole downwards. With 3 segments and 2 rings, columns is 4, so
            // the quad at ring 1, i = 2 has 6 and 7 on top and 10 and 11 below.
            const int top = ring * columns + i, nextTop = top + 1;
            const int bottom = top + columns, nextBottom = bottom + 1;
            // The triangle that would collapse onto a pole is left out.
            if (ring > 0) geometry.Triangle(bottom, top, nextTop);
            if (ring < rings - 1) geometry.Triangle(bottom, nextTop, nextBottom);
        }
    return geometry.Build();
}

} // namespace Fernix::Platform
