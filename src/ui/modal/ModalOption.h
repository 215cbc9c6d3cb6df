#pragma once
// One option button of a dialog. Every option is drawn with the template of the UI settings'
// defaultModalOption: a button whose target graphic is the background (in the option's colour),
// a horizontal layout group, an indexer with the "icon" image, and a styled text for the label.
// A click runs the option's click action: when the option can be used and using it succeeds, its
// success callback runs. Price criteria join the option with the currency issue; until then every
// option can be used.

#include "platform/math/Color.h"
#include "ui/widgets/UIButtonWidget.h"

#include <string>

namespace Fernix::Platform {
class Image;
}

class ModalOption : public Fernix::UI::UIButtonWidget {
    FERNIX_REFLECTED(ModalOption)
public:
    std::string discription;
    Callback<> callback;
    Callback<> onSucessCallback;
    Fernix::Platform::Color color = Fernix::Platform::Color::white;
    Fernix::Platform::Ref<Fernix::Platform::Image> iconImage;

    // An option in the settings' okColor whose click runs callback.
    static ModalOption* New(std::string discription, Callback<> callback);
    static ModalOption* New(std::string discription, Callback<> callback, Fernix::Platform::Color color);

    // Clones the settings' option template under parent and wires its button to the click action.
    Fernix::UI::UIWidget& InstantiateWidget(Fernix::Platform::Transform* parent) override;
    // The first styled text in the clone.
    void SetText(const std::string& text);
    virtual bool CanUseOption() { return true; }
    virtual bool UseOption() { return true; }

    static void Describe(Fernix::Platform::TypeBuilder<ModalOption>& t);

protected:
    // Runs the success callback when the option can be used and using it succeeds.
    void Click();

private:
    void FitLoneChild();
};
