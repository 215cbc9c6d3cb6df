#pragma once
// The unlockables screens' side of the manager: the unlockables button in the bottom-right column,
// which opens the unlockables dialog, and the showcase that a first unlock opens.

namespace Fernix::UI {
class UIBottomRightButtonsWidget;
class UIModalWidget;
} // namespace Fernix::UI

namespace Fernix::Unlockables {

class Unlockable;
struct UnlockableCategory;

namespace UI {
class UnlockablesModalWidget;
}

class UnlockablesManagerUI {
public:
    // PrepareUnlockableShowcase, then CreateCategories.
    void CreateUI();
    // Listens to UnlockedUnlockableEvent, once however often it is called.
    void PrepareUnlockableShowcase();
    // Adds the unlockables button to the column: now when it stands, else when it is ready.
    void CreateCategories();
    // Opens a copy of the settings' unlockables dialog (or of `dialog`), on the category's tab (the
    // first tab without one); none when there is no dialog to copy.
    static UI::UnlockablesModalWidget* OpenUnlockables(const UnlockableCategory* category = nullptr,
                                                       const UI::UnlockablesModalWidget* dialog = nullptr);
    // Shows the showcase when the item's category wants the unlock effect, or, for an item in no
    // category, when it has a renderer of its own.
    void DisplayUnlockableShowcase(Unlockable* unlockable);
    // The showcase dialog of the item (none when the item turns it off or there is no showcase
    // dialog): the item, "Use" when it can be used (puts it in use and closes every dialog) and "Back".
    static Fernix::UI::UIModalWidget* CreateUnlockableModalShowcase(Unlockable& unlockable);

private:
    void AddButton(Fernix::UI::UIBottomRightButtonsWidget* column);
};

} // namespace Fernix::Unlockables
