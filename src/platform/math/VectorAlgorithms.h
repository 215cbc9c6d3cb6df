/*
 * Computes lengths, directions, steps, reflections and angles for a type V that supplies a static
 * Dot and arithmetic operators. The functions keep no state and return by value. MoveTowards and
 * ClampMagnitude compare squared lengths, so they take a square root only when a vector has to be
 * rescaled.
 */
#pragma once
// Internal: the algorithms every vector size shares, written once over V's Dot and operators.
// Included by the vector .cpp files only.

#include "platform/math/Mathf.h"

#include <cmath>

namespace Fernix::Platform::VectorAlgorithms {

inline constexpr float kNormalizeEpsilon = 0.00001f;
inline constexpr float kEpsilonNormalSqrt = 1e-15f;

template <class V> float Magnitude(V v) {
    return std::sqrt(V::Dot(v, v));
}

template <class V> V Normalized(V v) {
    const float magnitude = Magnitude(v);
    return magnitude > kNormalizeEpsilon ? v / magnitude : V{};
}

template <class V> V LerpUnclamped(V a, V b, float t) {
    return a + (b - a) * t;
}
template <class V> V Lerp(V a, V b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

template <class V> V MoveTowards(V current, V target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float sqrDistance = V::Dot(toTarget, toTarget);
    // The zero test keeps the division below from seeing a zero length, even for a negative delta.
    // A negative delta steps away: from 0 towards 10, -3 gives -3.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <class V> V Reflect(V inDirection, V inNormal) {
    // A true mirror image needs a unit normal: (1, -1) against (0, 1) gives (1, 1).
    return inNormal * (-2.0f * V::Dot(inNormal, inDirection)) + inDirection;
}

template <class V> float Angle(V from, V to) {
    const float denominator = std::sqrt(V::Dot(from, from) * V::Dot(to, to));
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the ratio just past 1, where acos returns NaN.
    const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

template <class V> V ClampMagnitude(V vector, float maxLength) {
    const float sqrMagnitude = V::Dot(vector, vector);
    if (sqrMagnitude <= maxLength * maxLength) return vector;
    return vector / std::sqrt(sqrMagnitude) * maxLength;
}

} // namespace Fernix::Platform::VectorAlgorithms
