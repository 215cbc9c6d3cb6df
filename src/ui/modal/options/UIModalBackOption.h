#pragma once
// The option that leaves a dialog: okColor with the back icon in front. A click runs the callback
// given to New (screens pass the dialog's Close); success steps appended to the option later, such
// as AddOption's close on click, are not run by a click.

#include "ui/modal/ModalOption.h"

namespace Fernix::UI {

class UIModalBackOption : public ModalOption {
    FERNIX_REFLECTED(UIModalBackOption)
public:
    // A back option that clicks like a plain option made of description and callback.
    static UIModalBackOption* New(std::string description, Callback<> callback);

    UIWidget& InstantiateWidget(Platform::Transform* parent) override;
    // Requests a rewarded ad without callbacks; always true. A click does not call it.
    bool UseOption() override;

    static void Describe(Platform::TypeBuilder<UIModalBackOption>& t);
};

} // namespace Fernix::UI
