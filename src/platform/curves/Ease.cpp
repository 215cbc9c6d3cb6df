/*
 * Maps a progress value to eased progress and converts eases to and from their names. Evaluate
 * settles a t of exactly 0 or 1 itself and hands everything else to a switch that picks one
 * formula. The power, circular, exponential and bounce families define one curve and derive the
 * others by mirroring it, while the back and elastic curves are written out one by one. Both
 * directions of the name conversion index one table that runs in enum order, shifted by one
 * because Linear is 1.
 */
#include "platform/curves/Ease.h"

#include "platform/math/Mathf.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Fernix::Platform {

namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Entry i names the ease with value i + 1, so the order must follow the enum exactly: "OutQuad"
// sits at index 5 and Ease::OutQuad is 6. A new ease needs its name at the matching place and a
// larger array size.
constexpr std::array<std::string_view, 31> kNames{
    "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",     "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",  "InOutQuart",  "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",      "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",   "InOutElastic", "InBack",  "OutBack",     "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};

// Four parabolas that meet at height 1, where t is 1/2.75, 2/2.75 and 2.5/2.75. Each later branch
// recentres t on its own arc and lifts it to that arc's lowest point. For t = 0.5 the second
// branch gives 7.5625 * (0.5 - 0.54545)^2 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) return (t -= 1.5f / d, k * t * t + 0.75f);
    if (t < 2.5f / d) return (t -= 2.25f / d, k * t * t + 0.9375f);
    return (t -= 2.625f / d, k * t * t + 0.984375f);
}
// Plays OutBounce backwards and upside down, so t = 0.5 gives 1 - 0.765625 = 0.234375.
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// The phase shift of the elastic sine for the given amplitude, which it may raise to 1.
float ElasticShift(float& amplitude, float period) {
    // Below 1 the quotient 1 / amplitude would leave the domain of asin and give NaN. The raised
    // value goes back through the reference, because the caller scales its wave with the same
    // amplitude.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // Chosen so that amplitude * sin(-shift * 2 pi / period) is -1, which is what makes the
    // elastic curves hit their ends. An amplitude of 1 gives period / 4, as in the branch above;
    // 1.70158 gives about a tenth of the period.
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    // The period is a divisor below, so 0 must be replaced before the shift is computed.
    if (period == 0.0f) period = 0.3f;
    const float shift = ElasticShift(amplitude, period);
    // With t now in [-1, 0], the exponential swells from 2^-10 to 1, and at the end the wave term
    // is -1, which the leading minus turns into 1.
    t -= 1.0f;
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * kTwoPi / period));
}

// The swing starts at full strength and dies away around 1; at t = 0 the wave is -1, so the sum is
// 0. This equals a mirrored InElastic only while the amplitude is 1, so it cannot be replaced by 1
// - InElastic(1 - t).
float OutElastic(float t, float amplitude, float period) {
    if (period == 0.0f) period = 0.3f;
    const float shift = ElasticShift(amplitude, period);
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    if (period == 0.0f) period = 0.45f;
    const float shift = ElasticShift(amplitude, period);
    // Stretches t to [-1, 1] so that both halves share one wave. At the midpoint the wave is -1
    // and both formulas give 0.5, so the curve has no jump there.
    t = t * 2.0f - 1.0f;
    const float wave = amplitude * std::sin((t - shift) * kTwoPi / period);
    if (t < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * t) * wave;
    return std::pow(2.0f, -10.0f * t) * wave * 0.5f + 1.0f;
}

// Negative while t < s / (s + 1). With the default overshoot of 1.70158 it dips to about -0.1 near
// t = 0.42 before it climbs to 1.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
float OutBack(float t, float s) { return (t -= 1.0f, t * t * ((s + 1.0f) * t + s) + 1.0f); }
float InOutBack(float t, float s) {
    // Each half is drawn at half height, which would also halve the dip. The larger s makes up for
    // that: 1.70158 becomes about 2.595, whose dip of 0.2 is halved to about 0.1 again.
    s *= 1.525f;
    if ((t *= 2.0f) < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
    return (t -= 2.0f, 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f));
}

// In-out from an in curve: the in curve on the first half, its mirror on the second.
template <class In> float InOut(float t, In in) {
    // Needs a curve with in(1) = 1 so that both halves meet at 0.5. For InOutQuad at t = 0.75 the
    // second half gives 1 - 0.5^2 * 0.5 = 0.875.
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}
float Power(float t, float exponent) { return std::pow(t, exponent); }
float OutPower(float t, float exponent) { return 1.0f - std::pow(1.0f - t, exponent); }
float InOutPower(float t, float exponent) { return InOut(t, [exponent](float x) { return Power(x, exponent); }); }

// Yields 2^-10, not 0, at t = 0; the end checks in Evaluate supply the exact start.
float InExpo(float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); }
// t must stay within [-1, 1], or the root of a negative number gives NaN.
float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }

float EvaluateInside(Ease ease, float t, float overshootOrAmplitude, float period) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
    case Ease::InQuad: return Power(t, 2.0f);
    case Ease::OutQuad: return OutPower(t, 2.0f);
    case Ease::InOutQuad: return InOutPower(t, 2.0f);
    case Ease::InCubic: return Power(t, 3.0f);
    case Ease::OutCubic: return OutPower(t, 3.0f);
    case Ease::InOutCubic: return InOutPower(t, 3.0f);
    case Ease::InQuart: return Power(t, 4.0f);
    case Ease::OutQuart: return OutPower(t, 4.0f);
    case Ease::InOutQuart: return InOutPower(t, 4.0f);
    case Ease::InQuint: return Power(t, 5.0f);
    case Ease::OutQuint: return OutPower(t, 5.0f);
    case Ease::InOutQuint: return InOutPower(t, 5.0f);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return 1.0f - InExpo(1.0f - t);
    case Ease::InOutExpo: return InOut(t, InExpo);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return 1.0f - InCirc(1.0f - t);
    case Ease::InOutCirc: return InOut(t, InCirc);
    case Ease::InElastic: return InElastic(t, overshootOrAmplitude, period);
    case Ease::OutElastic: return OutElastic(t, overshootOrAmplitude, period);
    case Ease::InOutElastic: return InOutElastic(t, overshootOrAmplitude, period);
    case Ease::InBack: return InBack(t, overshootOrAmplitude);
    case Ease::OutBack: return OutBack(t, overshootOrAmplitude);
    case Ease::InOutBack: return InOutBack(t, overshootOrAmplitude);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, InBounce);
    }
    // Reached for a number cast to Ease that matches no enumerator. Evaluate returns before the
    // switch at t = 0 and t = 1, so such a value throws only in between.
    throw std::invalid_argument(fmt::format("Unknown ease value {}", static_cast<int>(ease)));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, hence the casts
               // from char.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    // Exact ends for every ease, whatever rounding the formulas do.
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    return EvaluateInside(ease, t, overshootOrAmplitude, period);
}

std::string_view ToString(Ease ease) {
    // The value 0 becomes index -1 here, which is why the index is signed and tested below 0.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::Linear);
    if (index < 0 || index >= static_cast<int>(kNames.size())) return "Unknown";
    return kNames[static_cast<std::size_t>(index)];
}

std::optional<Ease> TryParseEase(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (EqualsIgnoringCase(kNames[i], name)) return static_cast<Ease>(static_cast<int>(i) + 1);
    return std::nullopt;
}

Ease ParseEase(std::string_view name) {
    if (const auto ease = TryParseEase(name)) return *ease;
    throw std::invalid_argument(fmt::format("Unknown ease \"{}\" (expected a name such as \"OutQuad\")", name));
}

} // namespace Fernix::Platform
