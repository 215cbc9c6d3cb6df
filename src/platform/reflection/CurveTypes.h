#pragma once
// Field descriptions of curves, gradients and eases, so content can author them.

#include "platform/curves/AnimationCurve.h"
#include "platform/curves/Ease.h"
#include "platform/curves/Gradient.h"
#include "platform/reflection/TypeOf.h"

namespace Fernix::Platform {

void Describe(TypeBuilder<Keyframe>& t);
void Describe(TypeBuilder<CurveWrapMode>& t);
void Describe(TypeBuilder<AnimationCurve>& t);
void Describe(TypeBuilder<GradientColorKey>& t);
void Describe(TypeBuilder<GradientAlphaKey>& t);
void Describe(TypeBuilder<GradientMode>& t);
void Describe(TypeBuilder<Gradient>& t);
void Describe(TypeBuilder<Ease>& t);

} // namespace Fernix::Platform
