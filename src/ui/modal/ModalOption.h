#pragma once
// One option button of a dialog. Every option is drawn with the template of the UI settings'
// defaultModalOption: a button whose target graphic is the background (in the option's colour),
// a horizontal layout group, an indexer with the "icon" image, and a styled text for the label.
// A click runs the option's click action: when the option can be used and using it succeeds, its
// success callback runs. An option may carry criteria (a price): it can be used when all of them
// can be met, and using it fulfils (pays) them; its button is interactable exactly then.

#include "economy/Criteria.h"
#include "platform/math/Color.h"
#include "ui/widgets/UIButtonWidget.h"

#include <string>
#include <vector>

namespace Fernix::Platform {
class Graphic;
class Image;
} // namespace Fernix::Platform
namespace Fernix::UI {
class UIModalWidget;
}

class ModalOption : public Fernix::UI::UIButtonWidget {
    FERNIX_REFLECTED(ModalOption)
public:
    std::string description;
    Callback<> callback;
    Callback<> onSucessCallback;
    Fernix::Platform::Color color = Fernix::Platform::Color::white;
    std::vector<Fernix::Currency::Criteria> criteria;
    Fernix::Platform::Ref<Fernix::Platform::Image> iconImage;
    // The dialog the option was added to: once it is closing, a click does nothing.
    Fernix::Platform::Ref<Fernix::UI::UIModalWidget> dialog;

    // An option in the settings' okColor whose click runs callback once criteria are fulfilled.
    static ModalOption* New(std::string description, Callback<> callback,
                            std::vector<Fernix::Currency::Criteria> criteria = {});
    static ModalOption* New(std::string description, Callback<> callback, Fernix::Platform::Color color,
                            std::vector<Fernix::Currency::Criteria> criteria = {});
    static ModalOption* New(std::string description, Callback<> callback, Fernix::Platform::Color color,
                            const Fernix::Currency::Criteria& criterion);

    // Clones the settings' option template under parent and wires its button to the click action.
    Fernix::UI::UIWidget& InstantiateWidget(Fernix::Platform::Transform* parent) override;
    // The first styled text in the clone.
    void SetText(const std::string& text);
    // Whether every criterion can be met now.
    virtual bool CanUseOption();
    // Fulfils the criteria; whether that succeeded.
    virtual bool UseOption();
    // The button is interactable when CanUseOption is true.
    void RefreshInteractable();

    static void Describe(Fernix::Platform::TypeBuilder<ModalOption>& t);

protected:
    // Runs the success callback when the option can be used and using it succeeds.
    void Click();

private:
    void FitLoneChild();
    void RemoveBackground(Fernix::Platform::Graphic& background);
};
