#pragma once
// How a tween reads, interpolates and writes its value. Every tweened value travels as four packed
// floats, so one record type serves floats, vectors, colours and rotations without allocating.

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Ref.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>

namespace Fernix::Platform {

class Transform;

namespace TweenDetail {

struct alignas(16) PackedValue {
    std::array<float, 4> c{};
};

// What the four floats mean and how they interpolate.
enum class ValueKind : std::uint8_t {
    None,        // a tween with no value: delayed calls, sequences
    Float,       // component-wise
    Vector2,     // component-wise
    Vector3,     // component-wise
    Color,       // component-wise
    Quaternion,  // spherical
    EulerAngles, // component-wise along the shortest turn of each axis
    LookAt,      // spherical towards a rotation found when the tween starts
    Punch,       // swings about the start value and returns to it
};

template <class T> struct ValueTraits;

template <> struct ValueTraits<float> {
    static constexpr ValueKind kind = ValueKind::Float;
    static PackedValue Pack(float v) { return {{v, 0.0f, 0.0f, 0.0f}}; }
    static float Unpack(const PackedValue& p) { return p.c[0]; }
};
template <> struct ValueTraits<Vector2> {
    static constexpr ValueKind kind = ValueKind::Vector2;
    static PackedValue Pack(Vector2 v) { return {{v.x, v.y, 0.0f, 0.0f}}; }
    static Vector2 Unpack(const PackedValue& p) { return {p.c[0], p.c[1]}; }
};
template <> struct ValueTraits<Vector3> {
    static constexpr ValueKind kind = ValueKind::Vector3;
    static PackedValue Pack(Vector3 v) { return {{v.x, v.y, v.z, 0.0f}}; }
    static Vector3 Unpack(const PackedValue& p) { return {p.c[0], p.c[1], p.c[2]}; }
};
template <> struct ValueTraits<Color> {
    static constexpr ValueKind kind = ValueKind::Color;
    static PackedValue Pack(Color v) { return {{v.r, v.g, v.b, v.a}}; }
    static Color Unpack(const PackedValue& p) { return {p.c[0], p.c[1], p.c[2], p.c[3]}; }
};
template <> struct ValueTraits<Quaternion> {
    static constexpr ValueKind kind = ValueKind::Quaternion;
    static PackedValue Pack(Quaternion v) { return {{v.x, v.y, v.z, v.w}}; }
    static Quaternion Unpack(const PackedValue& p) { return {p.c[0], p.c[1], p.c[2], p.c[3]}; }
};

// The transform values the shortcuts tween.
enum class TransformChannel : std::uint8_t {
    Position,
    LocalPosition,
    LocalScale,
    Rotation,
    LocalRotation,
    EulerAngles,
    LocalEulerAngles,
};

inline constexpr std::uint8_t kAllComponents = 0b1111;

// The caller-given functions through which a value tween reads and writes its value.
using ValueGetter = std::function<PackedValue()>;
using ValueSetter = std::function<void(const PackedValue&)>;

// A transform channel a tween reads and writes. A mask limits writes to some components and
// keeps the others as they are now, so that tweens of different axes of one vector do not
// overwrite each other.
struct TransformAccess {
    Ref<Object> transform; // a Transform
    TransformChannel channel = TransformChannel::Position;
    std::uint8_t componentMask = kAllComponents;

    PackedValue Read() const;
    void Write(const PackedValue& value) const;
};

// Where a tween runs from, resolved once when it starts (or when From is asked); read every frame.
struct ValueState {
    PackedValue start, change;
};

// Where it runs to: the caller's end value until it is resolved, then the end itself; and what
// the kind needs besides (the look-at up, the punch shape).
struct ValueGoal {
    PackedValue end, parameters;
};

struct ResolveOptions {
    bool relative = false;
    bool from = false;
    std::uint8_t componentMask = kAllComponents;
    const Transform* transform = nullptr; // where a look-at looks from
};

void ResolveValues(ValueKind kind, ValueState& values, ValueGoal& goal, const PackedValue& current,
                   const ResolveOptions& options);

// The value at eased progress `t` of a rotation or a punch.
PackedValue EvaluateCurved(ValueKind kind, const ValueState& values, const ValueGoal& goal, float t);

// The value at eased progress `t`; `loopOffset` whole changes are added for incremental loops.
inline PackedValue EvaluateValue(ValueKind kind, const ValueState& values, const ValueGoal& goal, float t,
                                 int loopOffset) {
    // The exact end value, whatever rounding start + change would give.
    if (t == 1.0f && loopOffset == 0 && kind != ValueKind::Punch) return goal.end;
    if (kind == ValueKind::Quaternion || kind == ValueKind::LookAt || kind == ValueKind::Punch)
        return EvaluateCurved(kind, values, goal, t);
    const float k = t + static_cast<float>(loopOffset);
    const PackedValue& s = values.start;
    const PackedValue& d = values.change;
    return {{s.c[0] + d.c[0] * k, s.c[1] + d.c[1] * k, s.c[2] + d.c[2] * k, s.c[3] + d.c[3] * k}};
}

bool SupportsFrom(ValueKind kind);

} // namespace TweenDetail

// The value types a getter-and-setter tween can animate.
template <class T>
concept TweenableValue = requires(const T& value, const TweenDetail::PackedValue& packed) {
    { TweenDetail::ValueTraits<T>::Pack(value) } -> std::same_as<TweenDetail::PackedValue>;
    { TweenDetail::ValueTraits<T>::Unpack(packed) } -> std::same_as<T>;
};

} // namespace Fernix::Platform
