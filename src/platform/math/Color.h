#pragma once
// An RGBA colour of floats, usually 0..1. == is approximate like Vector4.

#include "platform/math/Vector4.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace Fernix::Platform {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    // Implicit both ways, like the engine.
    constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vector4() const { return {r, g, b, a}; }

    // The engine's named colours (its yellow is (1, 0.92, 0.016)).
    static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;

    static Color Lerp(Color a, Color b, float t);
    static Color LerpUnclamped(Color a, Color b, float t);

    float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    // h, s and v in 0..1.
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    // Hue wraps round; without hdr the result is clamped to 0..1. Alpha is 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);

    // "#RGB", "#RRGGBB", "#RGBA", "#RRGGBBAA" or a named colour ("red", "white", "orange"...), case
    // ignored. Leaves result alone and returns false for anything else.
    static bool TryParseHtml(std::string_view html, Color& result);
    // Upper-case hex without '#', via Color32: "FF0000" and "FF0000FF".
    std::string ToHtmlRGB() const;
    std::string ToHtmlRGBA() const;
    std::string ToString() const; // "RGBA(1.000, 0.000, 0.000, 1.000)"

    constexpr Color& operator+=(Color o) { return r += o.r, g += o.g, b += o.b, a += o.a, *this; }
    constexpr Color& operator-=(Color o) { return r -= o.r, g -= o.g, b -= o.b, a -= o.a, *this; }
    constexpr Color& operator*=(float d) { return r *= d, g *= d, b *= d, a *= d, *this; }

    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Component-wise, like the engine.
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, Color x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

std::ostream& operator<<(std::ostream& out, Color c);

} // namespace Fernix::Platform
