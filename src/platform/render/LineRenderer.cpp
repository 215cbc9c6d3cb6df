/*
 * Keeps a line's points as they were given and converts them only when WorldPositions is called.
 * Single reads and writes pass through CheckIndex, so the count must be set before points are
 * filled in by index.
 */
#include "platform/render/LineRenderer.h"

#include "platform/scene/Transform.h"

#include <stdexcept>
#include <string>

namespace Fernix::Platform {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
    t.Name("LineRenderer").Base<StrokeRenderer>();
    t.Field("positions", &LineRenderer::m_positions);
    t.Field("useWorldSpace", &LineRenderer::m_useWorldSpace);
    t.Field("loop", &LineRenderer::m_loop);
}

void LineRenderer::SetPositionCount(int count) {
    // Must come before the cast, which would turn -1 into an enormous size.
    if (count < 0) throw std::invalid_argument("A line cannot have " + std::to_string(count) + " points");
    m_positions.resize(static_cast<std::size_t>(count));
}

Vector3 LineRenderer::GetPosition(int index) const {
    CheckIndex(index);
    return m_positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    CheckIndex(index);
    m_positions[static_cast<std::size_t>(index)] = position;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (m_useWorldSpace) return m_positions;
    std::vector<Vector3> world;
    world.reserve(m_positions.size());
    // Points in the object's space follow its transform as it is now, so the result is out of date
    // once the object moves.
    const Transform& transform = GetTransform();
    for (Vector3 position : m_positions)
        world.push_back(transform.TransformPoint(position));
    return world;
}

void LineRenderer::CheckIndex(int index) const {
    // With three points, 0 to 2 pass; an empty line refuses every index.
    if (index < 0 || index >= PositionCount())
        throw std::out_of_range("Line point " + std::to_string(index) + " of " +
                                std::to_string(PositionCount()));
}

} // namespace Fernix::Platform
