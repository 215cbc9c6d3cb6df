#pragma once
// A keyframed curve: cubic Hermite between keys from the left key's out-tangent and the right key's
// in-tangent (slopes, value per unit of time). An infinite tangent holds the left value until the next
// key (a step). Outside the keys the wrap modes apply. No keys give 0 everywhere; one key its value.

#include <initializer_list>
#include <vector>

namespace Fernix::Platform {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value, float inTangent = 0.0f, float outTangent = 0.0f)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

// Numbered like the engine's wrap modes (its Once and ClampForever behave as Clamp on curves).
enum class CurveWrapMode { Clamp = 1, Loop = 2, PingPong = 4 };

struct AnimationCurve {
    // In time order. AddKey and MoveKey keep that order; whoever fills keys directly must too (the
    // constructors sort). Out-of-order keys give odd values but never fail.
    std::vector<Keyframe> keys;
    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    // A straight line; one key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Zero tangents at both ends: 3p^2 - 2p^3 between them; one key when the times are equal.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;
    int Length() const { return static_cast<int>(keys.size()); }

    // A key with tangents smoothed from its neighbours (theirs are left alone). Returns its index,
    // or -1 when a key already sits at that time.
    int AddKey(float time, float value);
    // Returns the index of the inserted key, or -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    // Replaces the key at index and re-sorts; if another key sits at key.time, the old time is kept.
    // Returns the key's new index. A bad index throws std::out_of_range.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    // Sets both tangents of the key at index from the slopes to its neighbours; weight -1..1 leans
    // towards the left (1) or right (-1) slope. A bad index throws std::out_of_range.
    void SmoothTangents(int index, float weight);

private:
    void CheckIndex(int index) const;
};

} // namespace Fernix::Platform
