/*
 * Expresses every transform shortcut as one MakeTransformTween call. The channel picks the
 * property to drive, the value kind says how the packed end value is to be read, and the mask
 * picks its components. The public functions choose these and the small helpers pack the
 * arguments, so a new shortcut usually needs only a channel and a helper. What the packed value
 * means depends on the kind: a target for moves and scales, an offset for punches, a world point
 * for look-at.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/scene/Transform.h"
#include "platform/tween/PunchPath.h"
#include "platform/tween/Tweens.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Fernix::Platform {

using TweenDetail::PackedValue;
using TweenDetail::TransformChannel;
using TweenDetail::ValueKind;
using TweenDetail::ValueTraits;

namespace {

// By default all components are driven and the parameters are left empty; punches and look-at use
// them for what the end value cannot hold.
Tween Make(Transform& transform, TransformChannel channel, ValueKind kind, const PackedValue& endValue,
           float duration, std::uint8_t mask = TweenDetail::kAllComponents,
           const PackedValue& parameters = {}) {
    return TweenDetail::MakeTransformTween(kind, {&transform, channel, mask}, endValue, duration, parameters);
}

Tween MakeVector(Transform& transform, TransformChannel channel, Vector3 endValue, float duration) {
    return Make(transform, channel, ValueKind::Vector3, ValueTraits<Vector3>::Pack(endValue), duration);
}

// One component of a vector channel; the others are read fresh at every write.
Tween MakeAxis(Transform& transform, TransformChannel channel, int axis, float endValue, float duration) {
    PackedValue end;
    end.c[static_cast<std::size_t>(axis)] = endValue;
    // The bit for the axis is the whole mask: axis 2 gives 1 << 2 = 4, z alone. The axis must be
    // 0, 1 or 2, and the components left unset in the end value are masked out.
    return Make(transform, channel, ValueKind::Vector3, end, duration, static_cast<std::uint8_t>(1u << axis));
}

Tween MakeRotation(Transform& transform, TransformChannel channel, Quaternion endValue, float duration) {
    return Make(transform, channel, ValueKind::Quaternion, ValueTraits<Quaternion>::Pack(endValue), duration);
}

Tween MakePunch(Transform& transform, TransformChannel channel, Vector3 punch, float duration, int vibrato,
                float elasticity) {
    // Zero is accepted, because PunchSegmentCount still yields a swing out and one back.
    if (vibrato < 0)
        throw std::invalid_argument(fmt::format("A punch's vibrato must be >= 0, got {}", vibrato));
    const float segments = static_cast<float>(TweenDetail::PunchSegmentCount(vibrato, duration));
    // The segment count travels as a float beside the elasticity, in the order the punch kind has
    // to read them.
    const PackedValue shape{{elasticity, segments, 0.0f, 0.0f}};
    // Linear ease spaces the swings evenly in time. It is set on the returned tween, so a caller's
    // later SetEase replaces it.
    return Make(transform, channel, ValueKind::Punch, ValueTraits<Vector3>::Pack(punch), duration,
                TweenDetail::kAllComponents, shape)
        .SetEase(Ease::Linear);
}

} // namespace

Tween DOMove(Transform& t, Vector3 endValue, float duration) {
    return MakeVector(t, TransformChannel::Position, endValue, duration);
}
Tween DOMoveZ(Transform& t, float endValue, float duration) {
    return MakeAxis(t, TransformChannel::Position, 2, endValue, duration);
}
Tween DOLocalMove(Transform& t, Vector3 endValue, float duration) {
    return MakeVector(t, TransformChannel::LocalPosition, endValue, duration);
}
Tween DOLocalMoveX(Transform& t, float endValue, float duration) {
    return MakeAxis(t, TransformChannel::LocalPosition, 0, endValue, duration);
}
// Mask 2 here and mask 1 in DOLocalMoveX do not overlap, so both can run on one transform with
// different durations.
Tween DOLocalMoveY(Transform& t, float endValue, float duration) {
    return MakeAxis(t, TransformChannel::LocalPosition, 1, endValue, duration);
}

Tween DOScale(Transform& t, Vector3 endValue, float duration) {
    return MakeVector(t, TransformChannel::LocalScale, endValue, duration);
}
Tween DOScale(Transform& t, float endValue, float duration) {
    // A single factor becomes a uniform scale: 1.5 is passed on as (1.5, 1.5, 1.5).
    return DOScale(t, Vector3::one * endValue, duration);
}
Tween DOLocalScaleX(Transform& t, float endValue, float duration) {
    return MakeAxis(t, TransformChannel::LocalScale, 0, endValue, duration);
}
Tween DOLocalScaleY(Transform& t, float endValue, float duration) {
    return MakeAxis(t, TransformChannel::LocalScale, 1, endValue, duration);
}

// Packed like any vector, but the EulerAngles kind selects the short way round: from 350 to 10
// degrees is a turn of 20, not 340 back.
Tween DORotate(Transform& t, Vector3 endValue, float duration) {
    return Make(t, TransformChannel::EulerAngles, ValueKind::EulerAngles,
                ValueTraits<Vector3>::Pack(endValue), duration);
}
Tween DORotateQuaternion(Transform& t, Quaternion endValue, float duration) {
    return MakeRotation(t, TransformChannel::Rotation, endValue, duration);
}

// The end value is the point itself and up goes in the parameters. The point is taken by value, so
// the tween does not follow a target that moves later.
Tween DOLookAt(Transform& t, Vector3 worldPoint, float duration, Vector3 up) {
    return Make(t, TransformChannel::Rotation, ValueKind::LookAt, ValueTraits<Vector3>::Pack(worldPoint),
                duration, TweenDetail::kAllComponents, ValueTraits<Vector3>::Pack(up));
}

// The punch is an offset, not a target scale: 0.2 on a scale of 1 swings towards 1.2 first.
Tween DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakePunch(t, TransformChannel::LocalScale, punch, duration, vibrato, elasticity);
}
// Driving the local position means the punch is measured along the parent's axes.
Tween DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakePunch(t, TransformChannel::LocalPosition, punch, duration, vibrato, elasticity);
}

} // namespace Fernix::Platform
