/*
 * Finds which rectangle a layout change has to be rebuilt from, and runs the rebuild.
 * MarkLayoutForRebuild climbs to the topmost group of an unbroken chain and queues it;
 * ForceRebuildLayoutImmediate walks down from a root, one axis at a time. Both walks go by the
 * live components of each object and end at objects that have no part in layout.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UIBehaviour.h"

#include <algorithm>

namespace Fernix::Platform {

namespace {

template <class T> std::vector<T*> Live(const RectTransform& rect) {
    std::vector<T*> live;
    for (const auto& component : rect.GetGameObject()->Components())
        if (T* item = ComponentAs<T>(component.get()); item && IsLive(component.get())) live.push_back(item);
    return live;
}

template <class T> bool HasLive(const RectTransform& rect) {
    const auto& components = rect.GetGameObject()->Components();
    return std::any_of(components.begin(), components.end(),
                       [](const auto& c) { return ComponentAs<T>(c.get()) && IsLive(c.get()); });
}

template <class F> void ForEachActiveChild(const RectTransform& rect, F&& visit) {
    for (Transform* child : rect.Children())
        if (auto* childRect = ComponentAs<RectTransform>(child);
            childRect && childRect->GetGameObject()->ActiveInHierarchy())
            visit(*childRect);
}

// Sizes bottom up: children first, then this object's elements.
void CalculateInputs(RectTransform& rect, bool vertical) {
    const std::vector<ILayoutElement*> elements = Live<ILayoutElement>(rect);
    // The walk ends here, so elements below an object with neither an element nor a group are not
    // calculated.
    if (elements.empty() && !HasLive<ILayoutGroup>(rect)) return;
    // Children come first because a parent's sizes may be built from theirs.
    ForEachActiveChild(rect, [vertical](RectTransform& child) { CalculateInputs(child, vertical); });
    for (ILayoutElement* element : elements)
        vertical ? element->CalculateLayoutInputVertical() : element->CalculateLayoutInputHorizontal();
}

// Placement top down: an object's own size first, then its children. A subtree without
// controllers at its top is a layout of its own and is left alone.
void Control(RectTransform& rect, bool vertical) {
    std::vector<std::pair<ILayoutController*, bool>> controllers; // with whether it sizes itself
    for (const auto& component : rect.GetGameObject()->Components())
        if (auto* controller = ComponentAs<ILayoutController>(component.get());
            controller && IsLive(component.get()))
            controllers.emplace_back(controller,
                                     ComponentAs<ILayoutSelfController>(component.get()) != nullptr);
    if (controllers.empty()) return;
    const auto run = [vertical](ILayoutController* c) {
        vertical ? c->SetLayoutVertical() : c->SetLayoutHorizontal();
    };
    // Two passes, so the object has its own size before a group on it shares that size out,
    // whatever the order of the components.
    for (const auto& [controller, self] : controllers)
        if (self) run(controller);
    for (const auto& [controller, self] : controllers)
        if (!self) run(controller);
    // Children are visited after the controllers above have run, so they work with the sizes just
    // given to them.
    ForEachActiveChild(rect, [vertical](RectTransform& child) { Control(child, vertical); });
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    if (!root.GetGameObject()->ActiveInHierarchy()) return;
    // Lives until the end of the function; meanwhile MarkLayoutForRebuild returns at its first
    // check.
    const CanvasUpdateRegistry::LayoutPass pass; // what the rebuild sets does not queue it again
    // The horizontal axis is finished before the vertical one is calculated, so heights can depend
    // on final widths.
    CalculateInputs(root, false);
    Control(root, false);
    CalculateInputs(root, true);
    Control(root, true);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (CanvasUpdateRegistry::PerformingLayout()) return;
    RectTransform* root = &rect;
    // Each parent needs a live group for the climb to go on. With groups on A and B in A > B > C,
    // marking C queues A; if B has none, the climb stops at once, even though A has one.
    for (RectTransform* parent = rect.ParentRect(); parent && HasLive<ILayoutGroup>(*parent);
         parent = parent->ParentRect())
        root = parent;
    // With no group above and no controller on the rectangle itself, a rebuild would place
    // nothing.
    if (root == &rect && !HasLive<ILayoutController>(rect)) return;
    CanvasUpdateRegistry::QueueLayoutRoot(*root);
}

} // namespace Fernix::Platform
