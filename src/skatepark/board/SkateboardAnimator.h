#pragma once
// The glow of boards that have an animated emission: every frame the board mesh's own material gets
// the gradient's colour at f, and f runs back and forth through the gradient at fadeSpeed.

#include "platform/curves/AnimationCurve.h"
#include "platform/curves/Gradient.h"
#include "platform/objects/Ref.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Behaviour.h"

namespace Skatepark {

// A board's glow settings; boards copy theirs into the animator when put in use.
struct AnimatorData {
    // Carried along with the glow; nothing evaluates it.
    Fernix::Platform::AnimationCurve emissionCurve;
    Fernix::Platform::Gradient emissionColors;
    // Gradient units per second.
    float fadeSpeed = 0.0f;

    static void Describe(Fernix::Platform::TypeBuilder<AnimatorData>& t);
};

class SkateboardAnimator : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(SkateboardAnimator)
public:
    bool shouldAnimate = false;
    AnimatorData data;
    Fernix::Platform::Ref<Fernix::Platform::MeshRenderer> renderer;
    float f = 0.0f;
    bool up = true;

    static void Describe(Fernix::Platform::TypeBuilder<SkateboardAnimator>& t);

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Skatepark
