/*
 * Computes a punch as eased moves from one peak to the next, keeping no state: the segment that t
 * falls in selects the two peaks to blend.
 */
#include "platform/tween/PunchPath.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Fernix::Platform::TweenDetail {

namespace {

Vector3 Peak(Vector3 punch, float elasticity, int segments, int index) {
    // Index -1 is the rest before the first swing and the last index is the return to rest.
    if (index < 0 || index >= segments - 1) return Vector3::zero;
    const float decay = static_cast<float>(segments - index) / static_cast<float>(segments);
    // With 4 segments and elasticity 0.5 the peaks are 1, -0.375, 0.5 and 0 times punch.
    const float sign = index % 2 == 0 ? 1.0f : -elasticity;
    return punch * (decay * sign);
}

} // namespace

int PunchSegmentCount(int vibrato, float duration) {
    // The product is truncated: vibrato 10 over 0.35 s gives 3 swings.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

Vector3 PunchOffset(Vector3 punch, float elasticity, int segments, float t) {
    if (t <= 0.0f || t >= 1.0f || segments < 1) return Vector3::zero;
    elasticity = Mathf::Clamp01(elasticity);
    const float scaled = t * static_cast<float>(segments);
    const int index = std::min(static_cast<int>(scaled), segments - 1);
    const float within = scaled - static_cast<float>(index);
    // Each swing eases in and out, so the motion turns round smoothly at every peak.
    const float eased = 0.5f - 0.5f * std::cos(Mathf::PI * within);
    const Vector3 from = Peak(punch, elasticity, segments, index - 1);
    return Vector3::LerpUnclamped(from, Peak(punch, elasticity, segments, index), eased);
}

} // namespace Fernix::Platform::TweenDetail
