#pragma once
// Tween shortcuts for transforms. Each tween is bound to its transform: it dies with it, and
// Tweens::KillAll(transform) stops it. Single-axis tweens leave the other axes to other tweens.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Fernix::Platform {

class Transform;

Tween DOMove(Transform& transform, Vector3 endValue, float duration);
Tween DOMoveZ(Transform& transform, float endValue, float duration);
Tween DOLocalMove(Transform& transform, Vector3 endValue, float duration);
Tween DOLocalMoveX(Transform& transform, float endValue, float duration);
Tween DOLocalMoveY(Transform& transform, float endValue, float duration);

// Local scale.
Tween DOScale(Transform& transform, Vector3 endValue, float duration);
Tween DOScale(Transform& transform, float endValue, float duration);
Tween DOLocalScaleX(Transform& transform, float endValue, float duration);
Tween DOLocalScaleY(Transform& transform, float endValue, float duration);

// Euler angles in degrees, each axis the short way round (relative turns keep their size).
Tween DORotate(Transform& transform, Vector3 endValue, float duration);
Tween DORotateQuaternion(Transform& transform, Quaternion endValue, float duration);
// Turns to look at a world point, the rotation being found when the tween starts.
Tween DOLookAt(Transform& transform, Vector3 worldPoint, float duration, Vector3 up = Vector3::up);

// Swings the local scale (or local position) by punch and back to where it was, vibrato swings a
// second (at least one out and one back), each swing the other way shrunk by elasticity (0..1).
// Linear in time unless given an ease.
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

} // namespace Fernix::Platform
