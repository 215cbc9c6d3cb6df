#pragma once
// A band through a list of points, in world space or in the object's own space.

#include "platform/render/StrokeRenderer.h"

#include <vector>

namespace Fernix::Platform {

class LineRenderer final : public StrokeRenderer {
    FERNIX_REFLECTED(LineRenderer)
public:
    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    // New points are at the origin; fewer drops the last ones. Negative counts are refused.
    void SetPositionCount(int count);
    // A bad index throws std::out_of_range.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }

    void SetUseWorldSpace(bool useWorldSpace) { m_useWorldSpace = useWorldSpace; }
    // The last point joins the first.
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    // The points in world space, whichever space they are kept in.
    std::vector<Vector3> WorldPositions() const;

    static void Describe(TypeBuilder<LineRenderer>& t);

private:
    void CheckIndex(int index) const;

    std::vector<Vector3> m_positions;
    bool m_useWorldSpace = true;
    bool m_loop = false;
};

} // namespace Fernix::Platform
