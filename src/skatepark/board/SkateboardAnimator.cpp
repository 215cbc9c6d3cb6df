/*
 * Makes a board glow by recolouring its material along a gradient. Awake fetches the renderer that
 * Update relies on; Update then sets the colour for the current f before moving f on, so the first
 * animated frame shows the gradient's start.
 */
#include "skatepark/board/SkateboardAnimator.h"

#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RequiredReferences.h"

namespace Skatepark {

using namespace Fernix::Platform;

void AnimatorData::Describe(TypeBuilder<AnimatorData>& t) {
    t.Name("AnimatorData");
    t.Field("emissionCurve", &AnimatorData::emissionCurve);
    t.Field("emissionColors", &AnimatorData::emissionColors);
    t.Field("fadeSpeed", &AnimatorData::fadeSpeed);
}

void SkateboardAnimator::Describe(TypeBuilder<SkateboardAnimator>& t) {
    t.Name("SkateboardAnimator").Base<Behaviour>();
    t.Field("shouldAnimate", &SkateboardAnimator::shouldAnimate);
    t.Field("data", &SkateboardAnimator::data);
}

void SkateboardAnimator::Awake() {
    renderer = GetComponent<MeshRenderer>();
    // Update uses the renderer without a null check.
    RequireReferences(*this, {{"MeshRenderer", renderer}});
}

// f itself is not clamped: it overshoots by one frame before turning.
void SkateboardAnimator::Update() {
    // While switched off, f and up keep their values, so the glow resumes where it stopped.
    if (!shouldAnimate) return;
    const Color color = data.emissionColors.Evaluate(Mathf::Clamp01(f));
    if (Material* material = renderer->GetMaterial()) material->SetColor(Material::kEmissionColor, color);
    // At fadeSpeed 0.5, a frame of 0.02 s moves f by 0.01.
    f += (up ? 1.0f : -1.0f) * Time::DeltaTime() * data.fadeSpeed;
    if (f > 1.0f || f < 0.0f) up = !up;
}

} // namespace Skatepark
