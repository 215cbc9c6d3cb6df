#pragma once
// The path of a punch: a run of swings about the rest value, alternating in sign and shrinking,
// the last of which returns exactly to rest.

#include "platform/math/Vector3.h"

namespace Fernix::Platform::TweenDetail {

// Swings per second of duration, at least one swing out and one back.
int PunchSegmentCount(int vibrato, float duration);

// The offset from rest at progress t in [0, 1]. Segment k swings to +punch for k = 0, then to
// alternately -punch * elasticity and +punch, scaled down linearly so the last segment ends at 0.
// elasticity is clamped to [0, 1].
Vector3 PunchOffset(Vector3 punch, float elasticity, int segments, float t);

} // namespace Fernix::Platform::TweenDetail
