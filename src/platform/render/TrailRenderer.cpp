/*
 * Records a moving object's positions as timed points and drops them as they age. Tick does both,
 * and PlaceOf turns a point's age into its place along the band.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/ActiveSet.h"
#include "platform/scene/Transform.h"

namespace Fernix::Platform {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& t) {
    t.Name("TrailRenderer").Base<StrokeRenderer>();
    t.Field("time", &TrailRenderer::m_time);
    t.Field("minVertexDistance", &TrailRenderer::m_minVertexDistance);
    t.Field("emitting", &TrailRenderer::m_emitting);
}

float TrailRenderer::PlaceOf(const TrailPoint& point) const {
    // Avoids dividing by a zero lifetime. Otherwise a point 1 s old with a lifetime of 5 sits at
    // 0.2.
    if (m_time <= 0) return 1.0f;
    return Mathf::Clamp01(static_cast<float>(Platform::Time::GameTime() - point.time) / m_time);
}

void TrailRenderer::Tick() {
    const double now = Platform::Time::GameTime();
    // Points are stored oldest first, so the loop can stop at the first one still young enough. It
    // runs before the emitting check so that a switched-off trail still fades.
    while (!m_points.empty() && now - m_points.front().time >= m_time)
        m_points.pop_front();
    if (!m_emitting || !Enabled()) return;
    const Vector3 position = GetTransform().Position();
    if (m_points.empty() || Vector3::Distance(position, m_points.back().position) >= m_minVertexDistance)
        m_points.push_back({position, now});
}

void TrailRenderer::OnHierarchyActivated() {
    // The base call is needed as well: it keeps the trail in the list behind Renderer::All().
    Renderer::OnHierarchyActivated();
    ActiveSet<TrailRenderer>::Add(this);
}

void TrailRenderer::OnHierarchyDeactivated() {
    Renderer::OnHierarchyDeactivated();
    ActiveSet<TrailRenderer>::Remove(this);
}

void TrailRenderer::OnTeardown() {
    Renderer::OnTeardown();
    ActiveSet<TrailRenderer>::Remove(this);
}

} // namespace Fernix::Platform
