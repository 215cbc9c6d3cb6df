/*
 * Turns the curves given in content into bindings and poses a transform hierarchy from them. Bind
 * parses a curve's property name and keys; Bindings does this for the whole clip on first use,
 * sorts the result by path and caches it until SetCurve changes the clip. SampleOn walks the
 * bindings one path at a time, gathers the values for that object in a Pose and writes them to the
 * transform together.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/scene/Transform.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Fernix::Platform {

namespace {

struct PropertyName {
    const char* prefix;
    AnimatedProperty property;
    // How many letters of "xyzw" the property accepts, counted from x.
    int components;
};

constexpr std::array kProperties{
    PropertyName{"localPosition.", AnimatedProperty::LocalPosition, 3},
    PropertyName{"localEulerAngles.", AnimatedProperty::LocalEulerAngles, 3},
    PropertyName{"localRotation.", AnimatedProperty::LocalRotation, 4},
    PropertyName{"localScale.", AnimatedProperty::LocalScale, 3},
};

void ParseProperty(std::string_view text, ClipBinding& binding) {
    for (const PropertyName& name : kProperties) {
        const std::string_view prefix = name.prefix;
        // Exactly one letter must follow the prefix, so "localPosition.xy" matches nothing and
        // ends in the throw.
        if (text.size() != prefix.size() + 1 || !text.starts_with(prefix)) continue;
        const auto component = std::string_view("xyzw").find(text.back());
        // For "localPosition.w" the index is 3, which is not below its 3 components, so it is
        // refused; "localRotation.w" has 4 and passes.
        if (component == std::string_view::npos || static_cast<int>(component) >= name.components) break;
        binding.property = name.property;
        binding.component = static_cast<int>(component);
        return;
    }
    throw std::invalid_argument("'" + std::string(text) + "' is not an animatable transform property");
}

// Keys given as [time, value] get the slopes to their neighbours.
AnimationCurve ParseKeys(const std::vector<std::vector<float>>& keys) {
    std::vector<Keyframe> frames;
    // Remembers which keys came without tangents; their slopes can be worked out only once the
    // neighbours are known.
    std::vector<bool> straight;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& key = keys[i];
        if (key.size() != 2 && key.size() != 4)
            throw std::invalid_argument("key " + std::to_string(i) + " has " + std::to_string(key.size()) +
                                        " numbers; a key is [time, value] or [time, value, in, out]");
        frames.emplace_back(key[0], key[1], key.size() == 4 ? key[2] : 0.0f, key.size() == 4 ? key[3] : 0.0f);
        straight.push_back(key.size() == 2);
    }
    // Strictly rising times keep the divisor in slope above zero and let Length take the last key
    // as the latest. The negated comparison also refuses a NaN time next to another key.
    for (std::size_t i = 1; i < frames.size(); ++i)
        if (!(frames[i].time > frames[i - 1].time))
            throw std::invalid_argument("key times must rise, but key " + std::to_string(i) + " is at " +
                                        std::to_string(frames[i].time));
    const auto slope = [&](std::size_t a, std::size_t b) {
        return (frames[b].value - frames[a].value) / (frames[b].time - frames[a].time);
    };
    // Keys [0, 0], [1, 2], [3, 2] have slopes 2 and 0: the first key gets 2 on both sides, the
    // middle one 2 in and 0 out, the last 0 on both. End keys reuse their only slope, and a single
    // key keeps zero tangents.
    for (std::size_t i = 0; i < frames.size() && frames.size() > 1; ++i) {
        if (!straight[i]) continue;
        frames[i].inTangent = i > 0 ? slope(i - 1, i) : slope(0, 1);
        frames[i].outTangent = i + 1 < frames.size() ? slope(i, i + 1) : frames[i].inTangent;
    }
    return AnimationCurve(std::move(frames));
}

ClipBinding Bind(const ClipCurve& curve) {
    ClipBinding binding;
    binding.path = curve.path;
    try {
        ParseProperty(curve.property, binding);
        binding.curve = ParseKeys(curve.keys);
    } catch (const std::invalid_argument& error) {
        // Adds the path and property to the message; Bindings puts the clip's name in front of it.
        throw std::invalid_argument("curve '" + curve.path + "' " + curve.property + ": " + error.what());
    }
    return binding;
}

// The new local values of one object. A flag is set once a curve touches its property, and Write
// leaves unflagged properties alone.
struct Pose {
    Vector3 position, euler, scale;
    Quaternion rotation;
    bool positionSet = false, eulerSet = false, rotationSet = false, scaleSet = false;
};

void SetComponent(Vector3& v, int component, float value) {
    (component == 0 ? v.x : component == 1 ? v.y : v.z) = value;
}

void SetComponent(Quaternion& q, int component, float value) {
    (component == 0 ? q.x : component == 1 ? q.y : component == 2 ? q.z : q.w) = value;
}

void Apply(const ClipBinding& binding, float value, Pose& pose, const Transform& target) {
    switch (binding.property) {
    case AnimatedProperty::LocalPosition:
        // The first curve of a property loads the target's current value, so components without a
        // curve keep theirs: driving only y to 5 on (1, 2, 3) gives (1, 5, 3).
        if (!pose.positionSet) pose.position = target.LocalPosition(), pose.positionSet = true;
        SetComponent(pose.position, binding.component, value);
        break;
    case AnimatedProperty::LocalEulerAngles:
        if (!pose.eulerSet) pose.euler = target.LocalEulerAngles(), pose.eulerSet = true;
        SetComponent(pose.euler, binding.component, value);
        break;
    case AnimatedProperty::LocalRotation:
        if (!pose.rotationSet) pose.rotation = target.LocalRotation(), pose.rotationSet = true;
        SetComponent(pose.rotation, binding.component, value);
        break;
    case AnimatedProperty::LocalScale:
        if (!pose.scaleSet) pose.scale = target.LocalScale(), pose.scaleSet = true;
        SetComponent(pose.scale, binding.component, value);
        break;
    }
}

void Write(const Pose& pose, Transform& target) {
    if (pose.positionSet) target.SetLocalPosition(pose.position);
    // The four components are sampled from separate curves, so together they need not have unit
    // length. Euler angles are written after this, so they are the last write when a clip drives
    // both.
    if (pose.rotationSet) target.SetLocalRotation(pose.rotation.Normalized());
    if (pose.eulerSet) target.SetLocalEulerAngles(pose.euler);
    if (pose.scaleSet) target.SetLocalScale(pose.scale);
}

} // namespace

void Describe(TypeBuilder<ClipCurve>& t) {
    t.Name("AnimationClipCurve");
    t.Field("path", &ClipCurve::path);
    t.Field("property", &ClipCurve::property);
    t.Field("keys", &ClipCurve::keys);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& t) {
    t.Name("AnimationClip").Base<Asset>();
    t.Field("curves", &AnimationClip::m_curves);
}

void AnimationClip::SetCurve(std::string path, std::string property, const AnimationCurve& curve) {
    ClipCurve entry{std::move(path), std::move(property), {}};
    // Stored with all four numbers, so ParseKeys keeps the curve's own tangents instead of
    // computing straight lines.
    for (const Keyframe& key : curve.keys)
        entry.keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
    // Runs before m_curves is touched, so a throw leaves the clip as it was.
    Bind(entry); // refuses what could not be sampled
    const auto same = std::find_if(m_curves.begin(), m_curves.end(), [&](const ClipCurve& existing) {
        return existing.path == entry.path && existing.property == entry.property;
    });
    if (same != m_curves.end())
        *same = std::move(entry);
    else
        m_curves.push_back(std::move(entry));
    // The next Bindings call rebuilds the cached vector, so references into it must not be kept
    // across a SetCurve.
    m_built = false;
}

const std::vector<ClipBinding>& AnimationClip::Bindings() const {
    if (m_built) return m_bindings;
    // Built aside: if a curve throws, m_built stays false and the next call tries again.
    std::vector<ClipBinding> bindings;
    for (const ClipCurve& curve : m_curves) {
        try {
            bindings.push_back(Bind(curve));
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument("Animation clip '" + Name() + "', " + error.what());
        }
    }
    // Brings equal paths together, as SampleOn needs. Being stable, it keeps the clip's order
    // within a path, so of two curves on the same component the later one wins.
    std::stable_sort(bindings.begin(), bindings.end(),
                     [](const ClipBinding& a, const ClipBinding& b) { return a.path < b.path; });
    m_bindings = std::move(bindings);
    m_built = true;
    return m_bindings;
}

float AnimationClip::Length() const {
    float length = 0.0f;
    // Curves without keys do not count, and a clip with no keys at all has length 0.
    for (const ClipBinding& binding : Bindings())
        if (!binding.curve.keys.empty()) length = std::max(length, binding.curve.keys.back().time);
    return length;
}

void AnimationClip::SampleOn(Transform& root, float time) const {
    const std::vector<ClipBinding>& bindings = Bindings();
    // Paths "", "Arm", "Arm" form the groups [0, 1) and [1, 3), so each object is looked up and
    // written once.
    for (std::size_t first = 0; first < bindings.size();) {
        std::size_t end = first;
        while (end < bindings.size() && bindings[end].path == bindings[first].path)
            ++end;
        Transform* target = bindings[first].path.empty() ? &root : root.Find(bindings[first].path);
        if (target) {
            Pose pose;
            for (std::size_t i = first; i < end; ++i)
                Apply(bindings[i], bindings[i].curve.Evaluate(time), pose, *target);
            Write(pose, *target);
        }
        first = end;
    }
}

} // namespace Fernix::Platform
