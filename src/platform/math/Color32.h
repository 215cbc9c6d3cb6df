#pragma once
// An RGBA colour of bytes. Converts to and from Color like the engine: byte / 255 one way,
// round(clamp01(f) * 255) the other.

#include "platform/math/Color.h"

#include <cstdint>

namespace Fernix::Platform {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r), g(g), b(b), a(a) {}
    Color32(Color c);
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // t clamped to 0..1; each channel truncated like the engine.
    static Color32 Lerp(Color32 from, Color32 to, float t);

    friend constexpr bool operator==(Color32 x, Color32 y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
};

} // namespace Fernix::Platform
