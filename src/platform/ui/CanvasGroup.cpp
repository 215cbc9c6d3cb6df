/*
 * Combines the settings of the live canvas groups on an object and its parents. The results are
 * worked out on each query, so nothing here goes stale when a group changes. Changes that can
 * affect interactability, including enabling or disabling a group, are also announced to the
 * selectables below; alpha and raycast changes are not.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/Selectable.h"

namespace Fernix::Platform {

namespace {

// Visits the live groups from the object upwards until one ignores its parents.
template <class F> void ForEachGroup(const GameObject& object, F&& visit) {
    for (const GameObject* o = &object; o; o = o->ParentObject())
        for (const auto& component : o->Components()) {
            const CanvasGroup* group = ComponentAs<CanvasGroup>(component.get());
            if (!group || !IsLive(group)) continue;
            // Visited before the check, so a group that ignores its parents still counts itself.
            // The return then ends both loops, skipping everything above.
            visit(*group);
            if (group->IgnoreParentGroups()) return;
        }
}

} // namespace

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
    t.Name("CanvasGroup").Base<UIBehaviour>();
    t.Field("alpha", &CanvasGroup::m_alpha);
    t.Field("interactable", &CanvasGroup::m_interactable);
    t.Field("blocksRaycasts", &CanvasGroup::m_blocksRaycasts);
    t.Field("ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups);
}

void CanvasGroup::SetInteractable(bool interactable) {
    // An unchanged value returns early and spares the walk through the children.
    if (interactable == m_interactable) return;
    m_interactable = interactable;
    NotifySelectables();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignore == m_ignoreParentGroups) return;
    m_ignoreParentGroups = ignore;
    NotifySelectables();
}

void CanvasGroup::NotifySelectables() const {
    for (Selectable* selectable : GetGameObject()->GetComponentsInChildren<Selectable>())
        selectable->OnCanvasGroupChanged();
}

// Alphas multiply: 0.5 inside 0.5 gives 0.25, and no groups at all gives 1.
float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.Alpha(); });
    return alpha;
}

// One group that says no is enough; without groups the answer is yes.
bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForEachGroup(object,
                 [&](const CanvasGroup& group) { interactable = interactable && group.Interactable(); });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { blocks = blocks && group.BlocksRaycasts(); });
    return blocks;
}

} // namespace Fernix::Platform
