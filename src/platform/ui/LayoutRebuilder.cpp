#include "platform/ui/LayoutRebuilder.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace Fernix::Platform {

namespace {

template <class T> std::vector<T*> Live(const RectTransform& rect) {
    std::vector<T*> live = rect.GetGameObject()->GetComponents<T>();
    std::erase_if(live, [](T* item) { return !IsLive(dynamic_cast<const Component*>(item)); });
    return live;
}

template <class F> void ForEachActiveChild(const RectTransform& rect, F&& visit) {
    for (Transform* child : rect.Children())
        if (auto* childRect = dynamic_cast<RectTransform*>(child); childRect && childRect->GetGameObject()->ActiveInHierarchy())
            visit(*childRect);
}

// Sizes bottom up: children first, then this object's elements.
void CalculateInputs(RectTransform& rect, bool vertical) {
    const std::vector<ILayoutElement*> elements = Live<ILayoutElement>(rect);
    if (elements.empty() && Live<ILayoutGroup>(rect).empty()) return;
    ForEachActiveChild(rect, [vertical](RectTransform& child) { CalculateInputs(child, vertical); });
    for (ILayoutElement* element : elements)
        vertical ? element->CalculateLayoutInputVertical() : element->CalculateLayoutInputHorizontal();
}

// Placement top down: an object's own size first, then its children. A subtree without
// controllers at its top is a layout of its own and is left alone.
void Control(RectTransform& rect, bool vertical) {
    const std::vector<ILayoutController*> controllers = Live<ILayoutController>(rect);
    if (controllers.empty()) return;
    const auto run = [vertical](ILayoutController* c) { vertical ? c->SetLayoutVertical() : c->SetLayoutHorizontal(); };
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) run(c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) run(c);
    ForEachActiveChild(rect, [vertical](RectTransform& child) { Control(child, vertical); });
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    if (!root.GetGameObject()->ActiveInHierarchy()) return;
    const CanvasUpdateRegistry::LayoutPass pass; // what the rebuild sets does not queue it again
    CalculateInputs(root, false);
    Control(root, false);
    CalculateInputs(root, true);
    Control(root, true);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (CanvasUpdateRegistry::PerformingLayout()) return;
    RectTransform* root = &rect;
    for (RectTransform* parent = rect.ParentRect(); parent && !Live<ILayoutGroup>(*parent).empty();
         parent = parent->ParentRect())
        root = parent;
    if (root == &rect && Live<ILayoutController>(rect).empty()) return;
    CanvasUpdateRegistry::QueueLayoutRoot(*root);
}

} // namespace Fernix::Platform
