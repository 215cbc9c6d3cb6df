/*
 * Places the children of a layout group at even angles on a circle. The horizontal and the
 * vertical pass both run the same full placement, which depends only on the fields and the child
 * list, so repeating it gives the same result.
 */
#include "platform/ui/RadialLayoutGroup.h"

#include "platform/math/Mathf.h"

#include <cmath>

namespace Fernix::Platform {

void RadialLayoutGroup::Describe(TypeBuilder<RadialLayoutGroup>& t) {
    t.Name("RadialLayoutGroup").Base<LayoutGroup>();
    t.Field("fDistance", &RadialLayoutGroup::m_distance);
    t.Field("MinAngle", &RadialLayoutGroup::m_minAngle);
    t.Field("MaxAngle", &RadialLayoutGroup::m_maxAngle);
    t.Field("StartAngle", &RadialLayoutGroup::m_startAngle);
}

void RadialLayoutGroup::SetLayoutVertical() {
    Place();
    NoteLaidOut();
}

void RadialLayoutGroup::Place() {
    const std::vector<RectTransform*>& children = RectChildren();
    const auto count = static_cast<float>(children.size());
    const float range = m_maxAngle - m_minAngle;
    const bool fullTurn = std::fabs(range) >= 360.0f;
    // Four children over 0..360 are 90 degrees apart; three over 0..180 are too, with one at each
    // end. A lone child gets step 0, which avoids dividing by zero. MinAngle affects only the
    // range, not where the first child goes.
    const float step = children.size() > 1 ? range / (fullTurn ? count : count - 1.0f) : 0.0f;
    float angle = m_startAngle;
    for (RectTransform* child : children) {
        const float radians = angle * Mathf::Deg2Rad;
        child->SetAnchorMin({0.5f, 0.5f});
        child->SetAnchorMax({0.5f, 0.5f});
        child->SetPivot({0.5f, 0.5f});
        child->SetAnchoredPosition(Vector2(std::cos(radians), std::sin(radians)) * m_distance);
        angle += step;
    }
}

} // namespace Fernix::Platform
