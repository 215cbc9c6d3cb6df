#pragma once
// The ramp path of the half-pipe, in the half-pipe's local coordinates: two mirrored quadratic Bezier
// curves meeting at the centre, each with a column of air points above its lip. With 50 segments per
// curve it has 119 points: the first air column (0-9), the first curve (10-59, from near the lip to
// the centre), the mirrored curve (60-109, from a second copy of the centre up to near the other
// lip) and the second air column (110-118). The ramp mesh is generated from the same curve.

#include "platform/math/Vector3.h"

#include <vector>

namespace Skatepark::RampPath {

// Air points stacked above each lip.
constexpr int kAirColumnHeight = 10;

// (1-t)^2 p0 + 2t(1-t) p1 + t^2 p2.
Fernix::Platform::Vector3 CalculateQuadraticBezierPoint(float t, Fernix::Platform::Vector3 p0,
                                                        Fernix::Platform::Vector3 p1,
                                                        Fernix::Platform::Vector3 p2);
// For each curve, the points at t = j / segmentCount for j = 1 … segmentCount (t = 0 left out).
std::vector<Fernix::Platform::Vector3> GeneratePoints(Fernix::Platform::Vector3 target,
                                                      Fernix::Platform::Vector3 pullVector,
                                                      Fernix::Platform::Vector3 center, int curveCount,
                                                      int segmentCount);
// Puts the air column in front of the list: its first point raised by 10, 9, … 1.
void AddPoints(std::vector<Fernix::Platform::Vector3>& list);
// x negated: the mirror image across the half-pipe's centre plane.
Fernix::Platform::Vector3 Invert(Fernix::Platform::Vector3 vector);
// Distance in the x-y plane; z plays no part.
float Distance(Fernix::Platform::Vector3 p1, Fernix::Platform::Vector3 p2);

// The whole path from the lip and the corner of the first ramp; the centre is the local origin.
std::vector<Fernix::Platform::Vector3> Build(Fernix::Platform::Vector3 topRelativeTo,
                                             Fernix::Platform::Vector3 bottomCorner, int curveCount,
                                             int segmentCount);

} // namespace Skatepark::RampPath
