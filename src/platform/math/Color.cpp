/*
 * Converts colours between float channels, HSV and HTML text, and blends them. Parsing turns a
 * name or hex digits into one packed 0xRRGGBBAA number, which becomes a Color by way of Color32;
 * writing hex goes through Color32 as well. The functions keep no state, and a failed parse
 * travels up as an empty optional until TryParseHtml turns it into false.
 */
#include "platform/math/Color.h"

#include "platform/math/AsciiCase.h"
#include "platform/math/Color32.h"
#include "platform/math/Mathf.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <utility>

namespace Fernix::Platform {

namespace {

// The names the engine's HTML colour parser knows, with their values.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 23> kNamedColors{{
    {"red", 0xFF0000FFu},       {"cyan", 0x00FFFFFFu},   {"blue", 0x0000FFFFu},    {"darkblue", 0x0000A0FFu},
    {"lightblue", 0xADD8E6FFu}, {"purple", 0x800080FFu}, {"yellow", 0xFFFF00FFu},  {"lime", 0x00FF00FFu},
    {"fuchsia", 0xFF00FFFFu},   {"white", 0xFFFFFFFFu},  {"silver", 0xC0C0C0FFu},  {"grey", 0x808080FFu},
    {"gray", 0x808080FFu},      {"black", 0x000000FFu},  {"orange", 0xFFA500FFu},  {"brown", 0xA52A2AFFu},
    {"maroon", 0x800000FFu},    {"green", 0x008000FFu},  {"olive", 0x808000FFu},   {"navy", 0x000080FFu},
    {"teal", 0x008080FFu},      {"aqua", 0x00FFFFFFu},   {"magenta", 0xFF00FFFFu},
}};

// Each cast keeps the low eight bits of the shifted value: 0xFFA500FF gives 255, 165, 0 and 255.
Color FromRgba(std::uint32_t rgba) {
    return Color32(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                   static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
}

std::optional<std::uint32_t> HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the unsigned cast.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return static_cast<std::uint32_t>(lower - 'a' + 10);
    return std::nullopt;
}

// "RGB", "RGBA", "RRGGBB" or "RRGGBBAA" (no '#') as 0xRRGGBBAA.
std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    const std::size_t n = digits.size();
    // Fixing the length also ensures that the digits fit in 32 bits.
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool shortForm = n <= 4;
    std::uint32_t rgba = 0;
    for (char c : digits) {
        const auto digit = HexDigit(c);
        if (!digit) return std::nullopt;
        // Multiplying by 0x11 doubles a short digit, so A becomes AA. "F80" grows through 0xFF and
        // 0xFF88 to 0xFF8800, and the return below adds alpha to make 0xFF8800FF.
        rgba = shortForm ? (rgba << 8) | (*digit * 0x11u) : (rgba << 4) | *digit;
    }
    const bool hasAlpha = n == 4 || n == 8;
    return hasAlpha ? rgba : (rgba << 8) | 0xFFu;
}

std::optional<std::uint32_t> ParseHtml(std::string_view html) {
    // Text starting with '#' is never tried as a name.
    if (html.starts_with('#')) return ParseHex(html.substr(1));
    for (const auto& [name, rgba] : kNamedColors)
        if (EqualsIgnoringAsciiCase(name, html)) return rgba;
    return std::nullopt;
}

// Splits the hue circle into six sectors; in each, one channel is v, one is low and the third
// rises or falls with f. For h 1/12 with s and v 1, sector is 0.5 and rising 0.5, giving (1, 0.5,
// 0).
Color HueToRGB(float h, float s, float v) {
    if (s == 0.0f) return {v, v, v, 1.0f};
    // A NaN or infinite hue counts as 0, because converting NaN to int is undefined.
    const float sector = Mathf::Repeat(std::isfinite(h) ? h : 0.0f, 1.0f) * 6.0f;
    const int index = static_cast<int>(std::floor(sector));
    const float f = sector - static_cast<float>(index);
    const float low = v * (1.0f - s);
    const float falling = v * (1.0f - s * f);
    const float rising = v * (1.0f - s * (1.0f - f));
    switch (index) {
    case 1:
        return {falling, v, low};
    case 2:
        return {low, v, rising};
    case 3:
        return {low, falling, v};
    case 4:
        return {rising, low, v};
    case 5:
        return {v, low, falling};
    default:
        // At exactly 6, f is 0 and rising equals low, the same colour as at hue 0.
        return {v, rising, low}; // sector 0, or 6 which is hue 1 again
    }
}

} // namespace

Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
// A t outside 0..1 extrapolates: from 0 to 1 with t 1.5 gives 1.5. Alpha is blended too.
Color Color::LerpUnclamped(Color a, Color b, float t) {
    return a + (b - a) * t;
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    // Hue sector offset (0 red, 2 green, 4 blue) from the dominant channel, and the two others in order.
    float offset = 0.0f, dominant = rgb.r, first = rgb.g, second = rgb.b;
    // Blue must beat both others, so ties fall to green or red. Cyan (0, 1, 1) takes the green
    // branch: (2 + 1) / 6 gives hue 0.5.
    if (rgb.b > rgb.g && rgb.b > rgb.r)
        offset = 4.0f, dominant = rgb.b, first = rgb.r, second = rgb.g;
    else if (rgb.g > rgb.r)
        offset = 2.0f, dominant = rgb.g, first = rgb.b, second = rgb.r;
    v = dominant;
    // Black has no hue, and dividing by v would divide by zero.
    if (v == 0.0f) {
        h = s = 0.0f;
        return;
    }
    const float difference = v - std::min(first, second);
    s = difference == 0.0f ? 0.0f : difference / v;
    // For greys the difference is 0 and so is first - second, which leaves hue 0 without a
    // division by zero.
    h = (offset + (difference == 0.0f ? first - second : (first - second) / difference)) / 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.083, which wraps to 0.917.
    if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    const Color rgb = HueToRGB(h, s, v);
    // With hdr, a v above 1 passes through and can give channels above 1.
    if (hdr) return rgb;
    return {Mathf::Clamp01(rgb.r), Mathf::Clamp01(rgb.g), Mathf::Clamp01(rgb.b), 1.0f};
}

bool Color::TryParseHtml(std::string_view html, Color& result) {
    const auto rgba = ParseHtml(html);
    if (!rgba) return false;
    result = FromRgba(*rgba);
    return true;
}

std::string Color::ToHtmlRGB() const {
    const Color32 c(*this);
    return fmt::format("{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

// Put '#' in front to read the text back with TryParseHtml.
std::string Color::ToHtmlRGBA() const {
    const Color32 c(*this);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

// Three decimals only, so colours that differ slightly can print alike.
std::string Color::ToString() const {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a);
}

std::ostream& operator<<(std::ostream& out, Color c) {
    return out << c.ToString();
}

} // namespace Fernix::Platform
