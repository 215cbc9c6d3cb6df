#pragma once
// Children spread on a circle of radius fDistance around the group's centre, from StartAngle
// (degrees, counter-clockwise from +x) in steps that share MaxAngle - MinAngle among them: a
// full turn or more gives n equal steps (the last child does not land on the first), a part of
// a turn n - 1 steps, so the ends of the arc both get a child. Each child is centred on its
// anchor and keeps its size.

#include "platform/ui/LayoutGroup.h"

namespace Fernix::Platform {

class RadialLayoutGroup : public LayoutGroup {
    FERNIX_REFLECTED(RadialLayoutGroup)
public:
    float Distance() const { return m_distance; }
    void SetDistance(float distance) { Change(m_distance, distance); }
    void SetMinAngle(float angle) { Change(m_minAngle, angle); }
    void SetMaxAngle(float angle) { Change(m_maxAngle, angle); }
    float StartAngle() const { return m_startAngle; }
    void SetStartAngle(float angle) { Change(m_startAngle, angle); }

    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override { Place(); }
    void SetLayoutVertical() override;

    static void Describe(TypeBuilder<RadialLayoutGroup>& t);

private:
    void Place();

    float m_distance = 100.0f;
    float m_minAngle = 0.0f;
    float m_maxAngle = 360.0f;
    float m_startAngle = 0.0f;
};

} // namespace Fernix::Platform
