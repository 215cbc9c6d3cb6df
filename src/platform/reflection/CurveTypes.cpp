/*
 * Names the fields and enumerators of the curve, gradient and ease types for the reflection layer.
 * TypeOf runs the matching Describe on a type's first use, and the types of its fields are
 * described on the way. The strings are what lookups by name match, and they can differ from the
 * C++ names, as "WrapMode" does for CurveWrapMode.
 */
#include "platform/reflection/CurveTypes.h"

namespace Fernix::Platform {

void Describe(TypeBuilder<Keyframe>& t) {
    t.Name("Keyframe").Field("time", &Keyframe::time).Field("value", &Keyframe::value);
    t.Field("inTangent", &Keyframe::inTangent).Field("outTangent", &Keyframe::outTangent);
}

void Describe(TypeBuilder<CurveWrapMode>& t) {
    t.Name("WrapMode").Value("Clamp", CurveWrapMode::Clamp).Value("Loop", CurveWrapMode::Loop);
    t.Value("PingPong", CurveWrapMode::PingPong);
}

void Describe(TypeBuilder<AnimationCurve>& t) {
    t.Name("AnimationCurve").Field("keys", &AnimationCurve::keys);
    t.Field("preWrapMode", &AnimationCurve::preWrapMode).Field("postWrapMode", &AnimationCurve::postWrapMode);
}

void Describe(TypeBuilder<GradientColorKey>& t) {
    t.Name("GradientColorKey").Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
}

void Describe(TypeBuilder<GradientAlphaKey>& t) {
    t.Name("GradientAlphaKey").Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
}

void Describe(TypeBuilder<GradientMode>& t) {
    t.Name("GradientMode").Value("Blend", GradientMode::Blend).Value("Fixed", GradientMode::Fixed);
}

void Describe(TypeBuilder<Gradient>& t) {
    t.Name("Gradient").Field("colorKeys", &Gradient::colorKeys).Field("alphaKeys", &Gradient::alphaKeys);
    t.Field("mode", &Gradient::mode);
}

void Describe(TypeBuilder<Ease>& t) {
    t.Name("Ease");
    // Relies on the enumerators running without gaps from Linear to InOutBounce; an ease added
    // outside that range would get no name here.
    for (int value = static_cast<int>(Ease::Linear); value <= static_cast<int>(Ease::InOutBounce); ++value) {
        const auto ease = static_cast<Ease>(value);
        t.Value(std::string(ToString(ease)), ease);
    }
}

} // namespace Fernix::Platform
