/*
 * Works out the minimum, preferred and flexible size of one object along an axis. GetSizes gathers
 * the object's live layout elements, and Resolve settles each size among them separately, so the
 * three may come from different components.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UIBehaviour.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace Fernix::Platform {

namespace {

using Property = float (ILayoutElement::*)() const;

// The highest priority wins, and at equal priority the larger value. With 50 at priority 0, 30 at
// priority 1 and -1 at priority 2, the result is 30: the last has no opinion, so its priority does
// not count. With no opinions at all the result is 0.
float Resolve(const std::vector<const ILayoutElement*>& elements, Property property) {
    float value = 0.0f;
    int priority = std::numeric_limits<int>::min();
    for (const ILayoutElement* element : elements) {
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

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    std::vector<const ILayoutElement*> elements;
    for (const auto& component : rect.GetGameObject()->Components())
        if (const auto* element = ComponentAs<ILayoutElement>(component.get());
            element && IsLive(component.get()))
            elements.push_back(element);
    const bool horizontal = axis == 0;
    LayoutSizes sizes;
    sizes.min = Resolve(elements, horizontal ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight);
    // Preferred is never below the minimum: a minimum of 80 and a preferred size of 60 give 80.
    sizes.preferred = std::max(sizes.min, Resolve(elements, horizontal ? &ILayoutElement::PreferredWidth
                                                                       : &ILayoutElement::PreferredHeight));
    sizes.flexible =
        Resolve(elements, horizontal ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight);
    return sizes;
}

} // namespace Fernix::Platform
