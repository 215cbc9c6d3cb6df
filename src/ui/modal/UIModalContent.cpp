/*
 * Clones content under a given parent, then makes its transition; Activate without arguments
 * throws, so callers must go through Instantiate.
 */
#include "ui/modal/UIModalContent.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/modal/UIModalWidget.h"

#include <stdexcept>

namespace Fernix::UI {

void UIModalContent::Describe(Platform::TypeBuilder<UIModalContent>& t) {
    t.Name("Fernix.UI.UIModalContent").Base<UIWidget>();
}

UIModalContent& UIModalContent::Instantiate(Platform::Transform* parentTransform) {
    InstantiateWidget(parentTransform);
    // Index 1 is second place, behind the parent's first child; content placed there earlier moves
    // back by one.
    if (instance) instance->GetTransform().SetSiblingIndex(1);
    MakeTransition();
    return *this;
}

UIWidget& UIModalContent::Activate() {
    throw std::logic_error(
        "Cannot activate modal content use instanciate only, preferred from UIModalWidget.AddContent");
}

UIModalContent& UIModalContent::SetModalParent(UIModalWidget* parentModal) {
    parent = parentModal;
    return *this;
}

} // namespace Fernix::UI
