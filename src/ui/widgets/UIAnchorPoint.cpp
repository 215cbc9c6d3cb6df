/*
 * Registers the two anchors so that content can store them under min and max.
 */
#include "ui/widgets/UIAnchorPoint.h"

namespace Fernix::UI {

void UIAnchorPoint::Describe(Platform::TypeBuilder<UIAnchorPoint>& t) {
    t.Name("Fernix.UI.UIAnchorPoint");
    t.Field("min", &UIAnchorPoint::min).Field("max", &UIAnchorPoint::max);
}

} // namespace Fernix::UI
