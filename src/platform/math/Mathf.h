#pragma once
// Scalar helpers with the engine's semantics: angles in degrees, clamped Lerp, Round half to even,
// Sign(0) == 1.

#include <cmath>
#include <initializer_list>
#include <limits>

namespace Fernix::Platform::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float (a denormal), as the engine defines it on desktop.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

inline float Max(float a, float b) {
    return a > b ? a : b;
}
// An empty list gives 0, like the engine.
float Min(std::initializer_list<float> values);
float Max(std::initializer_list<float> values);
int Min(std::initializer_list<int> values);
int Max(std::initializer_list<int> values);

// Half-way cases go to the even neighbour: Round(0.5) == 0, Round(1.5) == 2, Round(2.5) == 2.
float Round(float f);
// The *ToInt functions saturate at the int range; NaN gives 0.
int RoundToInt(float f);
int FloorToInt(float f);
int CeilToInt(float f);

inline float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

inline float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
inline int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// 0 when a == b.
float InverseLerp(float a, float b, float value);
float SmoothStep(float from, float to, float t);

// Wraps t into [0, length].
float Repeat(float t, float length);
// Goes 0 -> length -> 0 as t grows.
float PingPong(float t, float length);
// The shortest signed difference between two angles, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);

// Equal within a relative 1e-6, or within 8 * Epsilon near zero.
bool Approximately(float a, float b);

// Critically damped spring towards target. deltaTime <= 0 leaves current and velocity unchanged.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);

} // namespace Fernix::Platform::Mathf
