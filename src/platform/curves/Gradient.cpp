/*
 * Samples colour and alpha keys at a given time and combines the two results into one colour.
 * SetKeys checks and sorts the keys, and Evaluate relies on that order because its search stops at
 * the first key not before the time.
 */
#include "platform/curves/Gradient.h"

#include "platform/math/Mathf.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace Fernix::Platform {

namespace {

template <class Key> void CheckAndSort(std::vector<Key>& keys, std::string_view kind) {
    if (keys.size() > Gradient::kMaxKeys)
        throw std::invalid_argument(
            fmt::format("A gradient takes at most {} {} keys, got {}", Gradient::kMaxKeys, kind, keys.size()));
    // A stable sort keeps keys with equal times in the order given. Two keys at 0.5 make a hard
    // step: 0.5 itself takes the first, and just after it blending starts from the second.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// valueOf reads a key's value, blend mixes two values by a fraction.
template <class Key, class Value, class ValueOf, class Blend>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value none, ValueOf valueOf,
             Blend blend) {
    if (keys.empty()) return none;
    std::size_t next = 0; // the first key at or after time
    while (next < keys.size() && keys[next].time < time) ++next;
    if (next == keys.size()) return valueOf(keys.back());
    // At or before the first key there is no earlier key to blend from.
    if (next == 0 || mode == GradientMode::Fixed) return valueOf(keys[next]);
    const Key& previous = keys[next - 1];
    // previous.time < time <= keys[next].time, so the span is never zero.
    const float fraction = (time - previous.time) / (keys[next].time - previous.time);
    return blend(valueOf(previous), valueOf(keys[next]), fraction);
}

} // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    // Both lists are checked before either member is assigned, so an exception leaves the gradient
    // unchanged.
    CheckAndSort(colors, "colour");
    CheckAndSort(alphas, "alpha");
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
}

Color Gradient::Evaluate(float time) const {
    Color color = Sample(
        colorKeys, time, mode, Color::white, [](const GradientColorKey& key) { return key.color; },
        [](Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); });
    // Overwrites whatever alpha the colour keys carried.
    color.a = Sample(
        alphaKeys, time, mode, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; },
        [](float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); });
    return color;
}

} // namespace Fernix::Platform
