#pragma once
// The part of a rectangle a radial fill shows: a sweep round the centre of the unit square from a
// starting direction, as a fan of points (the centre first, then the edge of the swept part).
// Mapped onto an image's rectangle and its sprite's texture coordinates, it draws countdown
// rings and pie timers.

#include "platform/math/Vector2.h"

#include <vector>

namespace Fernix::Desktop {

// `amount` is the share of the full turn (clamped to 0..1); `startDegrees` the direction the sweep
// starts from (0 right, 90 up, counter-clockwise). Empty for nothing to show.
std::vector<Platform::Vector2> RadialFillFan(float amount, float startDegrees, bool clockwise);

} // namespace Fernix::Desktop
