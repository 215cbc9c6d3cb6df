/*
 * Applies a uniform scale, then activates the object, so an inactive target appears already at its
 * new size.
 */
#include "ui/transitions/TransitionPoses.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Fernix::UI::Internal {

void ScaleTarget(Platform::RectTransform* target, float s) {
    if (!target) return;
    target->SetLocalScale({s, s, s});
    target->GetGameObject()->SetActive(true);
}

} // namespace Fernix::UI::Internal
