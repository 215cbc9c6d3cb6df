/*
 * Raises onClick for a pointer click or a direct Press, both through the same
 * live-and-interactable check.
 */
#include "platform/ui/Button.h"

namespace Fernix::Platform {

void Button::Describe(TypeBuilder<Button>& t) {
    t.Name("Button").Base<Selectable>();
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
    Press();
}

} // namespace Fernix::Platform
