/*
 * Builds indexed triangle lists for UI shapes and measures them. Both adders append, so their
 * indices start from the vertex count found on entry and one mesh can hold many shapes.
 */
#include "platform/ui/UiMesh.h"

#include <cmath>

namespace Fernix::Platform {

void UiMesh::AddQuad(const Rect& position, const Rect& uv, Color color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{position.XMin(), position.YMin()}, {uv.XMin(), uv.YMin()}, color});
    vertices.push_back({{position.XMin(), position.YMax()}, {uv.XMin(), uv.YMax()}, color});
    vertices.push_back({{position.XMax(), position.YMax()}, {uv.XMax(), uv.YMax()}, color});
    vertices.push_back({{position.XMax(), position.YMin()}, {uv.XMax(), uv.YMin()}, color});
    // With 4 vertices already there, the two triangles are 4, 5, 6 and 6, 7, 4.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void UiMesh::AddConvexPolygon(const std::vector<UiVertex>& polygon) {
    if (polygon.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    // Five corners give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4), counted from first.
    for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i)
        indices.insert(indices.end(), {first, first + i, first + i + 1});
}

float UiMesh::Area() const {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector2 a = vertices[indices[i]].position;
        const Vector2 b = vertices[indices[i + 1]].position;
        const Vector2 c = vertices[indices[i + 2]].position;
        // Half the cross product of two edges; the absolute value makes the winding irrelevant.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f;
    }
    return area;
}

} // namespace Fernix::Platform
