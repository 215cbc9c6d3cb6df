/*
 * Builds a band in two passes: the first sets out a left and a right edge position for each point,
 * the second joins neighbouring pairs with two triangles per segment. Segments share the edges at
 * their common point, so the band has no gaps at corners.
 */
#include "desktop/render/StrokeGeometry.h"

namespace Fernix::Desktop {

namespace {

using Platform::Vector3;

// The direction of the band at point i: from its neighbours, so corners bend smoothly.
Vector3 Tangent(const std::vector<StrokePoint>& points, std::size_t i) {
    // The first and last points stand in for their missing neighbour, so the direction there is
    // that of the end segment.
    const Vector3 before = points[i > 0 ? i - 1 : i].position;
    const Vector3 after = points[i + 1 < points.size() ? i + 1 : i].position;
    return (after - before).Normalized();
}

} // namespace

std::vector<FlatVertex> StrokeStrip(const std::vector<StrokePoint>& points, Vector3 towardsViewer) {
    std::vector<FlatVertex> vertices;
    if (points.size() < 2) return vertices;
    std::vector<std::pair<Vector3, Vector3>> edges; // left and right of each point
    for (std::size_t i = 0; i < points.size(); ++i) {
        // For a band running along +x, seen from -z and 2 wide, this is (0, 1, 0): the first edge
        // lies 1 above the point, the second 1 below.
        const Vector3 side =
            Vector3::Cross(Tangent(points, i), towardsViewer).Normalized() * (points[i].width / 2);
        edges.emplace_back(points[i].position + side, points[i].position - side);
    }
    // Six vertices per segment, so 4 points give 18; v runs from 0 on the first edge to 1 on the
    // second.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const StrokePoint& a = points[i];
        const StrokePoint& b = points[i + 1];
        const FlatVertex a0 = FlatVertex::At(edges[i].first, {a.along, 0}, a.color);
        const FlatVertex a1 = FlatVertex::At(edges[i].second, {a.along, 1}, a.color);
        const FlatVertex b0 = FlatVertex::At(edges[i + 1].first, {b.along, 0}, b.color);
        const FlatVertex b1 = FlatVertex::At(edges[i + 1].second, {b.along, 1}, b.color);
        vertices.insert(vertices.end(), {a0, b0, b1, a0, b1, a1});
    }
    return vertices;
}

} // namespace Fernix::Desktop
