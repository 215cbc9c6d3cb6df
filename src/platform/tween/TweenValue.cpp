/*
 * Moves packed values in and out of a Transform and works out what a tween runs between.
 * ResolveValues picks a resolver by kind, which sets the start and, for component-wise kinds, the
 * change. Except for a punch, it also overwrites the caller's goal.end with the real end, so a
 * relative goal must be resolved only once: a second pass would add the current value again.
 * EvaluateCurved later reads these results for rotations and punches.
 */
#include "platform/tween/TweenValue.h"

#include "platform/math/Mathf.h"
#include "platform/scene/Transform.h"
#include "platform/tween/PunchPath.h"

namespace Fernix::Platform::TweenDetail {

namespace {

using V3 = ValueTraits<Vector3>;
using Q = ValueTraits<Quaternion>;

PackedValue ReadChannel(const Transform& t, TransformChannel channel) {
    switch (channel) {
    case TransformChannel::Position:
        return V3::Pack(t.Position());
    case TransformChannel::LocalPosition:
        return V3::Pack(t.LocalPosition());
    case TransformChannel::LocalScale:
        return V3::Pack(t.LocalScale());
    case TransformChannel::Rotation:
        return Q::Pack(t.Rotation());
    case TransformChannel::LocalRotation:
        return Q::Pack(t.LocalRotation());
    case TransformChannel::EulerAngles:
        return V3::Pack(t.EulerAngles());
    case TransformChannel::LocalEulerAngles:
        return V3::Pack(t.LocalEulerAngles());
    }
    return {};
}

void WriteChannel(Transform& t, TransformChannel channel, const PackedValue& v) {
    switch (channel) {
    case TransformChannel::Position:
        return t.SetPosition(V3::Unpack(v));
    case TransformChannel::LocalPosition:
        return t.SetLocalPosition(V3::Unpack(v));
    case TransformChannel::LocalScale:
        return t.SetLocalScale(V3::Unpack(v));
    case TransformChannel::Rotation:
        return t.SetRotation(Q::Unpack(v));
    case TransformChannel::LocalRotation:
        return t.SetLocalRotation(Q::Unpack(v));
    case TransformChannel::EulerAngles:
        return t.SetEulerAngles(V3::Unpack(v));
    case TransformChannel::LocalEulerAngles:
        return t.SetLocalEulerAngles(V3::Unpack(v));
    }
}

// Components outside the mask keep the value of `kept`.
PackedValue Masked(const PackedValue& value, const PackedValue& kept, std::uint8_t mask) {
    // Mask 0b0010 with value (1, 2, 3) and kept (7, 8, 9) gives (7, 2, 9).
    PackedValue result = kept;
    for (std::size_t i = 0; i < 4; ++i)
        if (mask & (1u << i)) result.c[i] = value.c[i];
    return result;
}

PackedValue Add(const PackedValue& a, const PackedValue& b) {
    return {{a.c[0] + b.c[0], a.c[1] + b.c[1], a.c[2] + b.c[2], a.c[3] + b.c[3]}};
}
PackedValue Subtract(const PackedValue& a, const PackedValue& b) {
    return {{a.c[0] - b.c[0], a.c[1] - b.c[1], a.c[2] - b.c[2], a.c[3] - b.c[3]}};
}
// From 350 to 10 degrees this gives 20, where plain subtraction gives -340.
PackedValue ShortestTurn(const PackedValue& from, const PackedValue& to) {
    return {{Mathf::DeltaAngle(from.c[0], to.c[0]), Mathf::DeltaAngle(from.c[1], to.c[1]),
             Mathf::DeltaAngle(from.c[2], to.c[2]), 0.0f}};
}

void ResolveLinear(ValueKind kind, ValueState& values, ValueGoal& goal, const PackedValue& current,
                   const ResolveOptions& options) {
    const PackedValue given = options.relative ? Add(current, goal.end) : goal.end;
    const PackedValue other = Masked(given, current, options.componentMask);
    // From swaps the two ends. With current 5 and a relative 2, `other` is 7: normally 5 runs to 7
    // with change 2, with From 7 runs to 5 with change -2. Masked-out components hold the current
    // value at both ends, so they stand still.
    values.start = options.from ? other : current;
    goal.end = options.from ? current : other;
    // A relative turn keeps its full size; an absolute one goes the short way round.
    const bool shortest = kind == ValueKind::EulerAngles && !options.relative;
    values.change = shortest ? ShortestTurn(values.start, goal.end) : Subtract(goal.end, values.start);
}

void ResolveRotation(ValueState& values, ValueGoal& goal, const PackedValue& current,
                     const ResolveOptions& options) {
    const Quaternion given = Q::Unpack(goal.end);
    // Quaternion products depend on order, so swapping these operands would give a different turn.
    const Quaternion other = options.relative ? Q::Unpack(current) * given : given;
    values.start = options.from ? Q::Pack(other) : current;
    goal.end = options.from ? current : Q::Pack(other);
}

void ResolveLookAt(ValueState& values, ValueGoal& goal, const PackedValue& current,
                   const ResolveOptions& options) {
    const Vector3 point = V3::Unpack(goal.end);
    values.start = current;
    // Start and end are equal until a direction is known, so without a transform, or with the
    // point exactly at its position, the tween holds its rotation.
    goal.end = current;
    if (!options.transform) return;
    const Vector3 direction = point - options.transform->Position();
    if (direction.SqrMagnitude() > 0.0f)
        goal.end = Q::Pack(Quaternion::LookRotation(direction, V3::Unpack(goal.parameters)));
}

} // namespace

PackedValue TransformAccess::Read() const {
    return ReadChannel(static_cast<const Transform&>(*transform), channel);
}

void TransformAccess::Write(const PackedValue& value) const {
    Transform& t = static_cast<Transform&>(*transform);
    // A full mask spares the read-back. All four bits are tested, so 0b0111 on a vector channel
    // still reads first, with the same result.
    if (componentMask == kAllComponents) return WriteChannel(t, channel, value);
    WriteChannel(t, channel, Masked(value, ReadChannel(t, channel), componentMask));
}

// The resolvers of LookAt and Punch ignore options.from, and None has no value to swap.
bool SupportsFrom(ValueKind kind) {
    return kind != ValueKind::None && kind != ValueKind::LookAt && kind != ValueKind::Punch;
}

void ResolveValues(ValueKind kind, ValueState& values, ValueGoal& goal, const PackedValue& current,
                   const ResolveOptions& options) {
    switch (kind) {
    case ValueKind::None:
        return;
    case ValueKind::Quaternion:
        return ResolveRotation(values, goal, current, options);
    case ValueKind::LookAt:
        return ResolveLookAt(values, goal, current, options);
    case ValueKind::Punch:
        // goal.end stays the caller's punch vector, which EvaluateCurved uses to compute an
        // offset, not as a place to arrive at.
        values.start = current;
        return;
    default:
        return ResolveLinear(kind, values, goal, current, options);
    }
}

PackedValue EvaluateCurved(ValueKind kind, const ValueState& values, const ValueGoal& goal, float t) {
    if (kind == ValueKind::Punch) {
        const PackedValue& shape = goal.parameters;
        const Vector3 offset = PunchOffset(V3::Unpack(goal.end), shape.c[0], static_cast<int>(shape.c[1]), t);
        return V3::Pack(V3::Unpack(values.start) + offset);
    }
    // Unclamped, so easing that overshoots to t = 1.1 turns past the end instead of stopping
    // there. Any kind but Punch lands here, so callers must pass only rotations.
    return Q::Pack(Quaternion::SlerpUnclamped(Q::Unpack(values.start), Q::Unpack(goal.end), t));
}

} // namespace Fernix::Platform::TweenDetail
