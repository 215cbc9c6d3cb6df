/*
 * Combines a graphic's own color with a separate tint, which is what fades change, and with the
 * alpha of its canvas groups. CrossFadeColor registers a fade with CanvasUpdateRegistry, whose
 * update calls AdvanceFade until the fade ends. A duration above zero marks a fade as running.
 */
#include "platform/ui/Graphic.h"

#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasUpdateRegistry.h"

namespace Fernix::Platform {

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Name("Graphic").Base<UIBehaviour>();
    t.Field("color", &Graphic::m_color);
    t.Field("material", &Graphic::m_material);
    t.Field("raycastTarget", &Graphic::m_raycastTarget);
}

// The registry holds a raw pointer, which must not outlive the graphic.
Graphic::~Graphic() {
    CanvasUpdateRegistry::RemoveFade(*this);
}

Material* Graphic::GetMaterial() const {
    return m_material.Get();
}
void Graphic::SetMaterial(Material* material) {
    m_material = material;
}

Canvas* Graphic::GetCanvas() const {
    return CanvasOf(*GetGameObject());
}

double Graphic::Now() const {
    return m_fadeUnscaled ? Time::UnscaledTime() : Time::GameTime();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = m_tint.a;
    // Without a duration, or while inactive, the tint jumps to the target and a running fade is
    // dropped.
    if (duration <= 0.0f || !IsActiveAndEnabled()) {
        m_tint = target;
        m_fadeDuration = 0.0f;
        CanvasUpdateRegistry::RemoveFade(*this);
        return;
    }
    // Starting from the current tint lets a new fade take over midway without a jump.
    m_fadeFrom = m_tint;
    m_fadeTo = target;
    // Has to be set before Now(), which picks its clock by it.
    m_fadeUnscaled = ignoreTimeScale;
    m_fadeStart = Now();
    m_fadeDuration = duration;
    CanvasUpdateRegistry::AddFade(*this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = m_tint;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::AdvanceFade() {
    // Half a second into a two-second fade gives 0.25; the clamp makes a late frame land exactly
    // on the target.
    const float t = Mathf::Clamp01(static_cast<float>((Now() - m_fadeStart) / m_fadeDuration));
    m_tint = Color::Lerp(m_fadeFrom, m_fadeTo, t);
    if (t < 1.0f) return;
    m_fadeDuration = 0.0f;
    CanvasUpdateRegistry::RemoveFade(*this);
}

// A fade cut short by disabling lands where it was heading.
void Graphic::OnDisable() {
    CanvasUpdateRegistry::RemoveFade(*this);
    if (m_fadeDuration > 0.0f) m_tint = m_fadeTo;
    m_fadeDuration = 0.0f;
}

Color Graphic::DrawColor() const {
    Color color = m_color * m_tint;
    color.a *= CanvasGroup::AlphaAt(*GetGameObject());
    return color;
}

// The base class adds no mesh parts.
void Graphic::PopulateMesh(std::vector<UiMeshPart>& /*parts*/) const {}

} // namespace Fernix::Platform
