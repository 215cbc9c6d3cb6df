/*
 * Sizes the rectangle one axis at a time to the minimum or preferred size that LayoutUtility
 * reports. A changed mode or an enable or disable only marks the layout dirty; the sizing happens
 * in Fit, once layout calls the horizontal and vertical setters.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutUtility.h"

namespace Fernix::Platform {

void Describe(TypeBuilder<ContentSizeFitter::FitMode>& t) {
    t.Name("ContentSizeFitter+FitMode");
    t.Value("Unconstrained", ContentSizeFitter::FitMode::Unconstrained);
    t.Value("MinSize", ContentSizeFitter::FitMode::MinSize);
    t.Value("PreferredSize", ContentSizeFitter::FitMode::PreferredSize);
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& t) {
    t.Name("ContentSizeFitter").Base<UIBehaviour>();
    t.Field("horizontalFit", &ContentSizeFitter::m_horizontalFit);
    t.Field("verticalFit", &ContentSizeFitter::m_verticalFit);
}

void ContentSizeFitter::SetHorizontalFit(FitMode fit) {
    // An unchanged mode returns early, so setting it again does not dirty the layout.
    if (fit == m_horizontalFit) return;
    m_horizontalFit = fit;
    SetLayoutDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode fit) {
    if (fit == m_verticalFit) return;
    m_verticalFit = fit;
    SetLayoutDirty();
}

// Axis 0 is horizontal, anything else vertical. Without a RectTransform there is nothing to size.
void ContentSizeFitter::Fit(int axis) {
    RectTransform* rect = GetRectTransform();
    const FitMode fit = axis == 0 ? m_horizontalFit : m_verticalFit;
    if (!rect || fit == FitMode::Unconstrained) return;
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                               : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace Fernix::Platform
