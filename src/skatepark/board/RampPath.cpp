/*
 * Builds the board's path as one list of points running from high above one lip, down through the
 * centre and up above the other. Build makes both halves in the same top-to-centre order, gives
 * each its air column, then reverses the second and appends it.
 */
#include "skatepark/board/RampPath.h"

#include <algorithm>
#include <cmath>

namespace Skatepark::RampPath {

using Fernix::Platform::Vector3;

Vector3 CalculateQuadraticBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * t * u) + p2 * (t * t);
}

std::vector<Vector3> GeneratePoints(Vector3 target, Vector3 pullVector, Vector3 center, int curveCount,
                                    int segmentCount) {
    std::vector<Vector3> points;
    for (int curve = 0; curve < curveCount; ++curve)
        for (int j = 1; j <= segmentCount; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(segmentCount);
            points.push_back(CalculateQuadraticBezierPoint(t, target, pullVector, center));
        }
    return points;
}

void AddPoints(std::vector<Vector3>& list) {
    // Zero curves or segments give an empty list, which has no first point to stack on.
    if (list.empty()) return;
    const Vector3 first = list.front();
    float y = first.y;
    // Each higher point goes in front, so a first point at y = 2 yields 12, 11, … 3, 2.
    for (int i = 0; i < kAirColumnHeight; ++i) {
        y += 1.0f;
        list.insert(list.begin(), Vector3(first.x, y, first.z));
    }
}

Vector3 Invert(Vector3 vector) {
    return {-vector.x, vector.y, vector.z};
}

float Distance(Vector3 p1, Vector3 p2) {
    return Vector3::Distance({p1.x, p1.y, 0.0f}, {p2.x, p2.y, 0.0f});
}

std::vector<Vector3> Build(Vector3 topRelativeTo, Vector3 bottomCorner, int curveCount, int segmentCount) {
    const Vector3 center;
    std::vector<Vector3> path = GeneratePoints(topRelativeTo, bottomCorner, center, curveCount, segmentCount);
    AddPoints(path);
    std::vector<Vector3> second =
        GeneratePoints(Invert(topRelativeTo), Invert(bottomCorner), center, curveCount, segmentCount);
    AddPoints(second);
    // Drops the mirrored column's highest point, so 50 segments give 60 + 59 = 119 points.
    if (!second.empty()) second.erase(second.begin());
    std::reverse(second.begin(), second.end());
    path.insert(path.end(), second.begin(), second.end());
    return path;
}

} // namespace Skatepark::RampPath
