#pragma once
// A widget shown inside a dialog's content area. Contents enter the screen only through the
// dialog's AddContent, which instantiates them; activating one directly is a programming error.

#include "platform/objects/Ref.h"
#include "ui/widgets/UIWidget.h"

namespace Fernix::UI {

class UIModalWidget;

class UIModalContent : public UIWidget {
    FERNIX_REFLECTED(UIModalContent)
public:
    // The dialog that holds it.
    Platform::Ref<UIModalWidget> parent;

    // Clones the content as the second child of parentTransform and gives it its transition.
    virtual UIModalContent& Instantiate(Platform::Transform* parentTransform);
    using UIWidget::Activate;
    // Raises std::logic_error.
    UIWidget& Activate() override;
    UIModalContent& SetModalParent(UIModalWidget* parentModal);

    static void Describe(Platform::TypeBuilder<UIModalContent>& t);
};

} // namespace Fernix::UI
