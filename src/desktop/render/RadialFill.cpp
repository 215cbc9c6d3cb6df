#include "desktop/render/RadialFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Fernix::Desktop {

namespace {

using Platform::Vector2;

constexpr double kDegrees = std::numbers::pi / 180.0;

// Where a ray from the centre at that angle leaves the unit square.
Vector2 EdgePoint(double degrees) {
    const double dx = std::cos(degrees * kDegrees), dy = std::sin(degrees * kDegrees);
    const double reach = 0.5 / std::max(std::abs(dx), std::abs(dy));
    return {static_cast<float>(0.5 + dx * reach), static_cast<float>(0.5 + dy * reach)};
}

} // namespace

std::vector<Vector2> RadialFillFan(float amount, float startDegrees, bool clockwise) {
    const double share = std::clamp(static_cast<double>(amount), 0.0, 1.0);
    if (share <= 0.0) return {};
    const double sweep = share * 360.0;
    const double direction = clockwise ? -1.0 : 1.0;
    std::vector<Vector2> fan = {{0.5f, 0.5f}, EdgePoint(startDegrees)};
    // The square's corners sit at 45 degrees and every quarter turn on from there.
    const double offset = std::fmod(direction * (45.0 - startDegrees) + 720.0, 90.0);
    for (double passed = offset > 0.0 ? offset : 90.0; passed < sweep; passed += 90.0)
        fan.push_back(EdgePoint(startDegrees + direction * passed));
    fan.push_back(EdgePoint(startDegrees + direction * sweep));
    return fan;
}

} // namespace Fernix::Desktop
