#pragma once
// A band through points that always faces the viewer: each point becomes a pair of vertices set
// out sideways by half the width there, across both the band's direction and the line of sight.

#include "desktop/render/FlatBatch.h"

#include <vector>

namespace Fernix::Desktop {

struct StrokePoint {
    Platform::Vector3 position;
    float width = 1.0f;
    Platform::Color color;
    float along = 0.0f; // 0 at the band's start, 1 at its end: the texture's u
};

// Triangles for the band; `towardsViewer` is the direction from the band to the eye (for an
// orthographic camera, minus its forward). Fewer than two points make no band.
std::vector<FlatVertex> StrokeStrip(const std::vector<StrokePoint>& points, Platform::Vector3 towardsViewer);

} // namespace Fernix::Desktop
