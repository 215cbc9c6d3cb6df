#include "platform/ui/LayoutUtility.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UIBehaviour.h"

#include <algorithm>
#include <limits>

namespace Fernix::Platform {

namespace {

using Property = float (ILayoutElement::*)() const;

float GetLayoutProperty(const RectTransform& rect, Property property, float fallback) {
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    for (ILayoutElement* element : rect.GetGameObject()->GetComponents<ILayoutElement>()) {
        if (!IsLive(dynamic_cast<const Component*>(element))) continue;
        const float candidate = (element->*property)();
        if (candidate < 0.0f) continue; // no opinion
        const int elementPriority = element->LayoutPriority();
        if (elementPriority > priority) {
            priority = elementPriority;
            value = candidate;
        } else if (elementPriority == priority && candidate > value) {
            value = candidate;
        }
    }
    return value;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::PreferredWidth : &ILayoutElement::PreferredHeight, 0.0f);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight, 0.0f);
}

} // namespace Fernix::Platform
