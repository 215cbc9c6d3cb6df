#pragma once
// Scales a root canvas to the screen: a constant factor, or the factor that maps a reference
// resolution (by default a 720x1280 portrait phone) onto the screen, matching its width, its
// height or a blend of the two (in log space, so halfway between 2x and 0.5x is 1x).

#include "platform/math/Vector2.h"
#include "platform/ui/UIBehaviour.h"

namespace Fernix::Platform {

class CanvasScaler : public UIBehaviour {
    FERNIX_REFLECTED(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    void SetUiScaleMode(ScaleMode mode) { m_uiScaleMode = mode; }
    float ScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float scale) { m_scaleFactor = scale; }
    void SetMatchMode(ScreenMatchMode mode) { m_screenMatchMode = mode; }
    // 0 matches the width, 1 the height.
    float MatchWidthOrHeight() const { return m_matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { m_matchWidthOrHeight = match; }
    float ReferencePixelsPerUnit() const { return m_referencePixelsPerUnit; }

    // The canvas scale for a screen size; a degenerate reference or factor gives 1.
    float ScaleFactorFor(int screenWidth, int screenHeight) const;

    static void Describe(TypeBuilder<CanvasScaler>& t);

private:
    ScaleMode m_uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float m_scaleFactor = 1.0f;
    Vector2 m_referenceResolution{720.0f, 1280.0f};
    ScreenMatchMode m_screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_matchWidthOrHeight = 0.0f;
    float m_referencePixelsPerUnit = 100.0f;
};

void Describe(TypeBuilder<CanvasScaler::ScaleMode>& t);
void Describe(TypeBuilder<CanvasScaler::ScreenMatchMode>& t);

} // namespace Fernix::Platform
