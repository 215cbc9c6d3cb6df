/*
 * Evaluates and edits keyframed curves. Evaluate first wraps the time into the span of the keys,
 * then finds the segment around it and interpolates between its two keys. That search relies on
 * keys being in time order, which the constructor sets up and AddKey and MoveKey preserve by
 * inserting at a binary-searched position.
 */
#include "platform/curves/AnimationCurve.h"

#include "platform/math/Mathf.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Fernix::Platform {

namespace {

// Here t runs from 0 to 1 and the tangents are per whole segment. At t = 0.5 the result is 0.5 *
// p0 + 0.125 * m0 - 0.125 * m1 + 0.5 * p1.
float Hermite(float t, float p0, float m0, float m1, float p1) {
    const float t2 = t * t, t3 = t2 * t;
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * p0 + (t3 - 2.0f * t2 + t) * m0 + (t3 - t2) * m1 +
           (-2.0f * t3 + 3.0f * t2) * p1;
}

float Interpolate(const Keyframe& left, const Keyframe& right, float time) {
    const float dt = right.time - left.time;
    // Zero length would divide by zero below, and an infinite tangent would spoil the polynomial,
    // so both cases hold the left value.
    if (dt == 0.0f || !std::isfinite(left.outTangent) || !std::isfinite(right.inTangent)) return left.value;
    // Slopes per unit of time are multiplied by dt because Hermite works on a segment of length 1.
    return Hermite((time - left.time) / dt, left.value, left.outTangent * dt, right.inTangent * dt, right.value);
}

float Wrap(float time, float begin, float end, CurveWrapMode mode) {
    const float length = end - begin;
    // Written as a negation so that a NaN length also ends up here, as does a curve whose keys
    // share one time.
    if (mode == CurveWrapMode::Clamp || !(length > 0.0f)) return Mathf::Clamp(time, begin, end);
    // With keys from 1 to 3, time 3.5 loops to 1.5; the ping-pong below reflects it to 2.5.
    if (mode == CurveWrapMode::Loop) return begin + Mathf::Repeat(time - begin, length);
    return begin + Mathf::PingPong(time - begin, length);
}

float Slope(const Keyframe& from, const Keyframe& to) {
    const float dt = to.time - from.time;
    return dt == 0.0f ? 0.0f : (to.value - from.value) / dt;
}

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// The index of the inserted key (insert may reallocate, so begin() is read after it).
int InsertAt(std::vector<Keyframe>& keys, std::vector<Keyframe>::iterator at, const Keyframe& key) {
    const auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    // The parameter hides the member and has been moved from, hence this->. Keys with equal times
    // keep their given order.
    std::stable_sort(this->keys.begin(), this->keys.end(), ByTime);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // From (0, 1) to (2, 5) the slope is 2. The outer tangents stay 0, as no segment lies beyond
    // the ends to use them.
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (keys.size() == 1) return keys.front().value;
    const float begin = keys.front().time, end = keys.back().time;
    time = Wrap(time, begin, end, time < begin ? preWrapMode : postWrapMode);
    // The segment ends at the first key after time; at or past the last key, its value.
    std::size_t right = 1;
    while (right < keys.size() && !(keys[right].time > time)) ++right;
    if (right == keys.size()) return keys.back().value;
    return Interpolate(keys[right - 1], keys[right], time);
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe(time, value));
    if (index >= 0) SmoothTangents(index, 0.0f);
    return index;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // Finds the first key not earlier than the new one, the only place where a key with exactly
    // the same time can start.
    const auto at = std::lower_bound(keys.begin(), keys.end(), key, ByTime);
    if (at != keys.end() && at->time == key.time) return -1;
    return InsertAt(keys, at, key);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index);
    Keyframe moved = key;
    const Keyframe old = keys[static_cast<std::size_t>(index)];
    // Removed before the search for a clash, so the key cannot collide with itself. With keys at
    // 0, 1 and 2, moving key 0 to 1.5 returns index 1; moving it to 2 keeps its time at 0.
    keys.erase(keys.begin() + index);
    if (std::any_of(keys.begin(), keys.end(), [&](const Keyframe& k) { return k.time == key.time; }))
        moved.time = old.time;
    const auto at = std::upper_bound(keys.begin(), keys.end(), moved, ByTime);
    return InsertAt(keys, at, moved);
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    keys.erase(keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    CheckIndex(index);
    if (keys.size() < 2) return;
    const auto i = static_cast<std::size_t>(index);
    Keyframe& key = keys[i];
    float slope;
    // An end key has a single neighbour, so its slope is taken whole and weight has no effect.
    if (i == 0) slope = Slope(key, keys[1]);
    else if (i + 1 == keys.size()) slope = Slope(keys[i - 1], key);
    else
        slope = (1.0f + weight) * 0.5f * Slope(keys[i - 1], key) + (1.0f - weight) * 0.5f * Slope(key, keys[i + 1]);
    // Equal tangents on both sides let the curve pass through the key without a kink. Neighbouring
    // slopes 2 and 4 give 3 at weight 0 and 2.5 at weight 0.5.
    key.inTangent = key.outTangent = slope;
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= Length())
        throw std::out_of_range(fmt::format("Curve key index {} out of range (the curve has {} keys)", index,
                                            keys.size()));
}

} // namespace Fernix::Platform
