#pragma once
// A renderer of a band along a list of points (lines and trails): its width and colour from the
// start of the band (0) to its end (1). A width curve or colour gradient, once set, replaces the
// start and end values.

#include "platform/curves/AnimationCurve.h"
#include "platform/curves/Gradient.h"
#include "platform/render/Renderer.h"

#include <optional>

namespace Fernix::Platform {

class StrokeRenderer : public Renderer {
    FERNIX_REFLECTED(StrokeRenderer)
public:
    void SetStartWidth(float width) { m_startWidth = width; }
    void SetEndWidth(float width) { m_endWidth = width; }
    void SetWidthMultiplier(float multiplier) { m_widthMultiplier = multiplier; }
    void SetStartColor(Color color) { m_startColor = color; }
    void SetEndColor(Color color) { m_endColor = color; }

    void SetWidthCurve(AnimationCurve curve) { m_widthCurve = std::move(curve); }
    void SetColorGradient(Gradient gradient) { m_colorGradient = std::move(gradient); }

    // At t from 0 (start) to 1 (end), clamped.
    float WidthAt(float t) const;
    Color ColorAt(float t) const;

    static void Describe(TypeBuilder<StrokeRenderer>& t);

private:
    float m_startWidth = 1.0f;
    float m_endWidth = 1.0f;
    float m_widthMultiplier = 1.0f;
    Color m_startColor = Color::white;
    Color m_endColor = Color::white;
    std::optional<AnimationCurve> m_widthCurve;
    std::optional<Gradient> m_colorGradient;
};

} // namespace Fernix::Platform
