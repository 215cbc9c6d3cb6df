#pragma once
// A band behind a moving object: after every frame's updates it records where its transform is
// (once it has moved minVertexDistance from the last point) and forgets points older than `time`.
// The band starts at the newest point (0) and ends at the oldest (1).

#include "platform/loop/PlayerLoop.h"
#include "platform/render/StrokeRenderer.h"

#include <deque>

namespace Fernix::Platform {

struct TrailPoint {
    Vector3 position; // world space
    double time = 0;  // game time it was recorded
};

class TrailRenderer final : public StrokeRenderer {
    FERNIX_REFLECTED(TrailRenderer)
public:
    static constexpr LoopPhase kTickPhase = LoopPhase::AfterLateUpdate;

    // Seconds a point lives.
    float Time() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds; }
    void SetMinVertexDistance(float distance) { m_minVertexDistance = distance; }
    // While off, nothing new is recorded; old points still fade out.
    bool Emitting() const { return m_emitting; }
    void SetEmitting(bool emitting) { m_emitting = emitting; }

    // Oldest first.
    const std::deque<TrailPoint>& Points() const { return m_points; }
    int PositionCount() const { return static_cast<int>(m_points.size()); }
    // Where a point sits along the band: its age over `time`.
    float PlaceOf(const TrailPoint& point) const;
    void Clear() { m_points.clear(); }

    // Engine internal: the per-frame recording.
    void Tick();

    static void Describe(TypeBuilder<TrailRenderer>& t);

protected:
    void OnHierarchyActivated() override;
    void OnHierarchyDeactivated() override;
    void OnTeardown() override;

private:
    float m_time = 5.0f;
    float m_minVertexDistance = 0.1f;
    bool m_emitting = true;
    std::deque<TrailPoint> m_points;
};

} // namespace Fernix::Platform
