/*
 * Tells whether a component is in effect, and hands layout changes of active objects to the layout
 * rebuilder.
 */
#include "platform/ui/UIBehaviour.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Fernix::Platform {

void UIBehaviour::Describe(TypeBuilder<UIBehaviour>& t) {
    t.Name("UIBehaviour").Base<Behaviour>();
}

// Null, or a component without an object, counts as not live, so callers may pass an unset
// pointer.
bool IsLive(const Component* component) {
    if (!component || !component->GetGameObject()) return false;
    if (const auto* behaviour = ComponentAs<Behaviour>(component)) return behaviour->IsActiveAndEnabled();
    return component->GetGameObject()->ActiveInHierarchy();
}

void UIBehaviour::SetLayoutDirty() const {
    if (RectTransform* rect = GetRectTransform(); rect && GetGameObject()->ActiveInHierarchy())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

} // namespace Fernix::Platform
