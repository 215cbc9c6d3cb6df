/*
 * Describes the element to reflection: its ignore switch, its six sizes and its priority, on top
 * of what UIBehaviour describes.
 */
#include "platform/ui/LayoutElement.h"

namespace Fernix::Platform {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& t) {
    t.Name("LayoutElement").Base<UIBehaviour>();
    // Bound by member pointer, so these name the stored values themselves and not the setters that
    // mark the layout dirty.
    t.Field("ignoreLayout", &LayoutElement::m_ignoreLayout);
    t.Field("minWidth", &LayoutElement::m_minWidth);
    t.Field("minHeight", &LayoutElement::m_minHeight);
    t.Field("preferredWidth", &LayoutElement::m_preferredWidth);
    t.Field("preferredHeight", &LayoutElement::m_preferredHeight);
    t.Field("flexibleWidth", &LayoutElement::m_flexibleWidth);
    t.Field("flexibleHeight", &LayoutElement::m_flexibleHeight);
    t.Field("layoutPriority", &LayoutElement::m_layoutPriority);
}

} // namespace Fernix::Platform
