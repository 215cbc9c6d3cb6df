/*
 * Narrows float colours to bytes by rounding, and blends byte colours by truncating.
 */
#include "platform/math/Color32.h"

#include "platform/math/Mathf.h"

#include <cmath>

namespace Fernix::Platform {

namespace {

std::uint8_t ToByte(float channel) {
    // Clamp01 lets NaN through, and casting NaN to an integer is undefined.
    if (std::isnan(channel)) return 0;
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}

} // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 from, Color32 to, float t) {
    t = std::isnan(t) ? 0.0f : Mathf::Clamp01(t);
    const auto channel = [t](std::uint8_t x, std::uint8_t y) {
        const float fx = x, fy = y;
        // Truncation shows half-way between 0 and 255: 127.5 becomes 127, where ToByte would give
        // 128.
        return static_cast<std::uint8_t>(fx + (fy - fx) * t);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace Fernix::Platform
