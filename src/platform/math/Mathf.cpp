/*
 * Out-of-line scalar maths that the vector and matrix code can build on. The angle functions
 * stack: Repeat wraps a difference, DeltaAngle turns it into the shortest signed turn, and
 * LerpAngle and MoveTowardsAngle step along that turn. The integer conversions round first and
 * then share one saturating cast. Nothing here keeps state; SmoothDamp hands its velocity back
 * through the caller's reference.
 */
#include "platform/math/Mathf.h"

#include <algorithm>

namespace Fernix::Platform::Mathf {

namespace {

// std::min on an empty list is undefined, so the empty case is answered before it is reached.
template <class T> T MinOf(std::initializer_list<T> values) {
    return values.size() == 0 ? T{} : std::min(values);
}
template <class T> T MaxOf(std::initializer_list<T> values) {
    return values.size() == 0 ? T{} : std::max(values);
}

// Casting NaN or an out-of-range float to int is undefined, so those are settled first. Exactly
// -2^31 passes the second test because int can hold it.
int SaturatingToInt(float f) {
    if (std::isnan(f)) return 0;
    constexpr float upper = 2147483648.0f; // 2^31, the first float past INT_MAX
    if (f >= upper) return std::numeric_limits<int>::max();
    if (f < -upper) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

} // namespace

float Min(std::initializer_list<float> values) {
    return MinOf(values);
}
float Max(std::initializer_list<float> values) {
    return MaxOf(values);
}
int Min(std::initializer_list<int> values) {
    return MinOf(values);
}
int Max(std::initializer_list<int> values) {
    return MaxOf(values);
}

float Round(float f) {
    const float nearest = std::round(f); // halves away from zero
    // Only exact ties get past this line. Halving, rounding and doubling then lands on an even
    // number: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(f - std::trunc(f)) != 0.5f) return nearest;
    return 2.0f * std::round(f * 0.5f);
}

int RoundToInt(float f) {
    return SaturatingToInt(Round(f));
}
int FloorToInt(float f) {
    return SaturatingToInt(std::floor(f));
}
int CeilToInt(float f) {
    return SaturatingToInt(std::ceil(f));
}

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Floor, unlike truncation, also wraps negatives upwards: Repeat(-30, 360) is -30 + 360 = 330. The
// clamp absorbs rounding error at the ends.
float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// From 350 to 10 the raw -340 wraps to 20; from 10 to 350 the 340 becomes -20.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at current + delta rather than target, so the result may leave 0..360: 350 towards 10
    // by 5 heads for 370 and gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

bool Approximately(float a, float b) {
    return std::fabs(b - a) < Max(0.000001f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A polynomial approximation of exp(-x), which stays between 0 and 1 for positive x.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float originalTarget = target;
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

} // namespace Fernix::Platform::Mathf
