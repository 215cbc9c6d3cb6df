/*
 * Works out the width and colour of a band at a position along it, taking a curve or gradient if
 * one is set and otherwise blending the two end values.
 */
#include "platform/render/StrokeRenderer.h"

#include "platform/math/Mathf.h"

namespace Fernix::Platform {

void StrokeRenderer::Describe(TypeBuilder<StrokeRenderer>& t) {
    t.Name("StrokeRenderer").Base<Renderer>();
    t.Field("startWidth", &StrokeRenderer::m_startWidth);
    t.Field("endWidth", &StrokeRenderer::m_endWidth);
    t.Field("widthMultiplier", &StrokeRenderer::m_widthMultiplier);
    t.Field("startColor", &StrokeRenderer::m_startColor);
    t.Field("endColor", &StrokeRenderer::m_endColor);
}

float StrokeRenderer::WidthAt(float t) const {
    t = Mathf::Clamp01(t);
    const float width = m_widthCurve ? m_widthCurve->Evaluate(t) : Mathf::Lerp(m_startWidth, m_endWidth, t);
    // The multiplier scales a curve as well. Without one, widths 1 to 0 with multiplier 2 give
    // 0.75 * 2 = 1.5 at t = 0.25.
    return width * m_widthMultiplier;
}

Color StrokeRenderer::ColorAt(float t) const {
    t = Mathf::Clamp01(t);
    return m_colorGradient ? m_colorGradient->Evaluate(t) : Color::Lerp(m_startColor, m_endColor, t);
}

} // namespace Fernix::Platform
