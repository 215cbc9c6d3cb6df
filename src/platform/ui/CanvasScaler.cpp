/*
 * Computes how much a canvas is enlarged for a given screen, either as a fixed factor or from the
 * screen's ratio to a reference resolution. Canvas::FitScreen asks for the factor and divides the
 * screen size by it, so the unusable settings checked here give 1.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/math/Mathf.h"
#include "platform/reflection/MathTypes.h"

#include <algorithm>
#include <cmath>

namespace Fernix::Platform {

void Describe(TypeBuilder<CanvasScaler::ScaleMode>& t) {
    t.Name("CanvasScaler+ScaleMode");
    t.Value("ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize);
    t.Value("ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize);
}

void Describe(TypeBuilder<CanvasScaler::ScreenMatchMode>& t) {
    t.Name("CanvasScaler+ScreenMatchMode");
    t.Value("MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    t.Value("Expand", CanvasScaler::ScreenMatchMode::Expand);
    t.Value("Shrink", CanvasScaler::ScreenMatchMode::Shrink);
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& t) {
    t.Name("CanvasScaler").Base<UIBehaviour>();
    t.Field("uiScaleMode", &CanvasScaler::m_uiScaleMode);
    t.Field("scaleFactor", &CanvasScaler::m_scaleFactor);
    t.Field("referenceResolution", &CanvasScaler::m_referenceResolution);
    t.Field("screenMatchMode", &CanvasScaler::m_screenMatchMode);
    t.Field("matchWidthOrHeight", &CanvasScaler::m_matchWidthOrHeight);
    t.Field("referencePixelsPerUnit", &CanvasScaler::m_referencePixelsPerUnit);
}

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
    if (m_uiScaleMode == ScaleMode::ConstantPixelSize) return m_scaleFactor > 0.0f ? m_scaleFactor : 1.0f;
    const Vector2 reference = m_referenceResolution;
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (!(reference.x > 0.0f && reference.y > 0.0f) || screenWidth <= 0 || screenHeight <= 0) return 1.0f;
    const float byWidth = static_cast<float>(screenWidth) / reference.x;
    const float byHeight = static_cast<float>(screenHeight) / reference.y;
    switch (m_screenMatchMode) {
    case ScreenMatchMode::Expand:
        // For an 800x600 reference on a 1600x900 screen the ratios are 2 and 1.5. Taking 1.5 gives
        // a canvas about 1067x600, no smaller than the reference on either axis.
        return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
        // The same screen gives 2 here and a canvas of 800x450, no larger than the reference.
        return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    const float match = Mathf::Clamp01(m_matchWidthOrHeight);
    // Blending logarithms makes doubling and halving cancel: ratios 2 and 0.5 at match 0.5 give 1,
    // where a plain average gives 1.25. Match 0 follows the width, 1 the height.
    return std::exp2(Mathf::LerpUnclamped(std::log2(byWidth), std::log2(byHeight), match));
}

} // namespace Fernix::Platform
