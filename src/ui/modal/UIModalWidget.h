#pragma once
// A modal dialog: a widget whose template has a title, an area for one content widget, a row of
// option buttons and an optional no-thanks button (indexer keys "title", "contentParent",
// "buttonList", "nothanksbutton"). Screens copy a dialog asset (or the default one), add options and
// a content, activate it — it starts hidden — and show it. While open it hides the widgets named in
// widgetsToHide (and every widget, with hideAllUiPanels) and puts them back when destroyed; a widget
// two open dialogs hide stays hidden until both are gone. Replacing the content of an open dialog
// animates the content area's height.

#include "platform/events/Event.h"
#include "ui/widgets/UIWidget.h"

#include <string>
#include <vector>

namespace Fernix::Platform {
class Sprite;
class VerticalLayoutGroup;
} // namespace Fernix::Platform

class ModalOption;

namespace Fernix::UI {

class UIIndexer;
class UIModalContent;

class UIModalWidget : public UIWidget {
    FERNIX_REFLECTED(UIModalWidget)
public:
    std::string title;
    std::string text;
    Platform::Ref<Platform::Sprite> imageToDisplay;
    bool animateContentGrowth = true;
    bool hideAllUiPanels = false;
    std::vector<Platform::Ref<UIWidget>> widgetsToHide;
    Callback<> confirmCallback;
    Callback<> cancelCallback;
    Platform::Event<> NoThanksButtonClicked;
    Platform::Event<> ModalClosed;
    Platform::Ref<UIModalContent> modalContent;
    Platform::Ref<UIModalContent> modalContentToAdd;
    std::vector<Platform::Ref<ModalOption>> modalOptions;
    Platform::Ref<Platform::RectTransform> modalOptionParent;
    Platform::Ref<Platform::RectTransform> noThanksButton;
    std::vector<Platform::Ref<UIWidget>> DisabledWidgets;

    // The dialogs activated and not yet destroyed, in activation order.
    static std::vector<Platform::Ref<UIModalWidget>>& ModalList();
    static const std::vector<Platform::Ref<UIModalWidget>>& GetActiveModals() { return ModalList(); }
    // Close on every open dialog, in order.
    static void CloseAllModals();

    // A copy of the UI settings' default dialog; none, with an error logged, when there is none.
    static UIModalWidget* New();
    // The default dialog with the two options (cancelOption may be none) and, when text is not
    // empty, a text content with imageToDisplay beside it; not yet activated.
    static UIModalWidget* New(const std::string& title, const std::string& text, ModalOption* confirmOption,
                              ModalOption* cancelOption, Platform::Sprite* imageToDisplay = nullptr);
    // The same with options made from the callbacks: "confirm_key" in okColor and, when
    // cancelCallback is set, "cancel_key" in noColor.
    static UIModalWidget* New(const std::string& title, const std::string& text, Callback<> confirmCallback,
                              Callback<> cancelCallback, Platform::Sprite* imageToDisplay = nullptr);

    using UIWidget::Activate;
    // Activates the dialog hidden, hides the widgets it keeps hidden, and lists it as open.
    UIWidget& Activate() override;
    // On a dialog asset: activates and shows a copy holding content and one confirm option; the
    // asset itself stays as it was.
    void ActivateCopyWith(UIModalContent* content);
    UIWidget& InstantiateWidget(Platform::Transform* parent) override;
    // Places the content, or replaces the current one (onAddedCallback runs once a replacement is
    // in place). Before the dialog has a clone, the content waits for it.
    virtual UIModalWidget& AddContent(UIModalContent* content, Callback<> onAddedCallback);
    // hideOnClick: a successful use of the option also closes the dialog, after its own callback.
    UIModalWidget& AddOption(ModalOption* option, bool hideOnClick);
    // Stores the title and shows it in the clone's "title" text, when there is one.
    UIModalWidget& SetTitle(const std::string& newTitle);
    UIModalWidget& EnableNoThanksButton();
    UIModalWidget& DisableNoThanksButton();
    // Ends the dialog, whatever its kind: raises ModalClosed, hides the dialog and destroys it.
    virtual void Close();
    // What the player's back does to the dialog: it closes.
    virtual void Back() { Close(); }
    // The player's back on the newest dialog that is not already closing; false when there is none.
    static bool BackOnTopModal();
    // Whether the dialog is on its way out (closed, or an option that closes it was used).
    bool IsClosing() const { return closing; }
    // Destroys the content and options, shows the widgets it hid, and leaves the open list.
    void Destroy() override;
    const std::vector<Platform::Ref<ModalOption>>& GetModalOptions() const { return modalOptions; }

    // The children's heights (active ones, each name once in a row) plus the top and bottom padding.
    static float CalculateHeight(Platform::VerticalLayoutGroup& layout);

    static void Describe(Platform::TypeBuilder<UIModalWidget>& t);

private:
    void SetTitle(UIIndexer& indexer);
    void SetNoThanksButton(UIIndexer& indexer);
    void SetModalOptions(UIIndexer& indexer);
    void SetModalContent();
    void HideAllPanels();
    void SetWidgets(bool toHide);
    // A widget activated later that this dialog lists is hidden while the dialog is open, else shown.
    void SetWidgetsFor(UIWidget* widget);
    void RaiseNoThanks() { NoThanksButtonClicked.Raise(); }
    Callback<> DestroyThis();
    void DisableOptions();

    bool closing = false;
};

} // namespace Fernix::UI
