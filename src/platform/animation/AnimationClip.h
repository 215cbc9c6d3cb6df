#pragma once
// Keyframed transform animation as an asset. Each curve drives one number of one transform: the
// object at `path` below the animated object ("" for itself; names separated by '/'), property
// one of localPosition.x/y/z, localEulerAngles.x/y/z, localRotation.x/y/z/w, localScale.x/y/z.
// In content a key is [time, value] (straight lines to its neighbours) or
// [time, value, inTangent, outTangent].

#include "platform/curves/AnimationCurve.h"
#include "platform/objects/Asset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Platform {

class Transform;

struct ClipCurve {
    std::string path;
    std::string property;
    std::vector<std::vector<float>> keys;
};
void Describe(TypeBuilder<ClipCurve>& t);

enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalRotation, LocalScale };

// A curve made ready to sample.
struct ClipBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    int component = 0; // x, y, z, w
    AnimationCurve curve;
};

class AnimationClip final : public Asset {
    FERNIX_REFLECTED(AnimationClip)
public:
    // Replaces any curve on the same path and property. An unknown property throws
    // std::invalid_argument.
    void SetCurve(std::string path, std::string property, const AnimationCurve& curve);
    const std::vector<ClipCurve>& Curves() const { return m_curves; }

    // The curves made ready, grouped by path; std::invalid_argument names a defective curve.
    const std::vector<ClipBinding>& Bindings() const;
    // The time of the last key of any curve.
    float Length() const;

    // Puts the hierarchy under root in its pose at `time` (seconds; clamped to the keys by the
    // curves). Paths that name no object are skipped.
    void SampleOn(Transform& root, float time) const;

    static void Describe(TypeBuilder<AnimationClip>& t);

private:
    std::vector<ClipCurve> m_curves;
    mutable std::vector<ClipBinding> m_bindings;
    mutable bool m_built = false;
};

} // namespace Fernix::Platform
