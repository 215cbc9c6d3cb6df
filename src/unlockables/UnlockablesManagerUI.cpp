/*
 * Connects the manager to the screen through a button that opens the unlockables dialog and a
 * showcase that follows a first unlock. CreateUI subscribes to the manager's unlock event and
 * places the button, at once or when its column is ready. An unlock then passes through
 * DisplayUnlockableShowcase, which decides by category, to CreateUnlockableModalShowcase, which
 * decides by item and builds the dialog. Both dialogs open as copies, so the assets they come from
 * stay unchanged.
 */
#include "unlockables/UnlockablesManagerUI.h"

#include "localization/LocalizationKey.h"
#include "platform/log/Log.h"
#include "platform/ui/Sprite.h"
#include "ui/gameover/UIModalGameOverModalWidget.h"
#include "ui/hud/UIBottomRightButtonsWidget.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/options/UIModalBackOption.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"
#include "unlockables/ApplicationUnlockablesData.h"
#include "unlockables/Unlockable.h"
#include "unlockables/UnlockableCategory.h"
#include "unlockables/UnlockableExtensions.h"
#include "unlockables/UnlockablesManager.h"
#include "unlockables/ui/UIModalUnlockableRendererContent.h"
#include "unlockables/ui/UnlockableShowcaseContent.h"
#include "unlockables/ui/UnlockablesModalWidget.h"

namespace Fernix::Unlockables {

using Fernix::UI::UIModalWidget;
using Platform::Ref;

namespace {

std::string Localized(const char* key) {
    return Localization::LocalizationKey(key).ToString();
}

// A showcase raised by an item taken during a game over sits on the game-over dialog, which ends
// only through its own steps (closing it from here would leave the game in its game over).
void CloseAllButGameOver() {
    // Held as a copy, so closing a dialog may change the list of active ones while the loop runs.
    const auto open = UIModalWidget::GetActiveModals();
    for (const Ref<UIModalWidget>& dialog : open)
        if (dialog && !dynamic_cast<const UIModalGameOverModalWidget*>(dialog.Get())) dialog->Close();
}

} // namespace

void UnlockablesManagerUI::CreateUI() {
    PrepareUnlockableShowcase();
    CreateCategories();
}

void UnlockablesManagerUI::PrepareUnlockableShowcase() {
    const UnlockableObjectEvent::Handler display(this, &UnlockablesManagerUI::DisplayUnlockableShowcase);
    UnlockableObjectEvent& unlocked = UnlockablesManager::UnlockedUnlockableEvent();
    // Removing first keeps a single subscription if this runs again; otherwise one unlock would
    // open two showcases.
    unlocked.Remove(display);
    unlocked.Add(display);
}

void UnlockablesManagerUI::CreateCategories() {
    // The column may not exist yet when the manager becomes ready; the button then waits for
    // OnReady, which passes the column in.
    if (Fernix::UI::UIBottomRightButtonsWidget* column = Fernix::UI::UIBottomRightButtonsWidget::instance()) {
        AddButton(column);
        return;
    }
    Fernix::UI::UIBottomRightButtonsWidget::OnReady().Add(
        Platform::Delegate<void(Fernix::UI::UIBottomRightButtonsWidget*)>::Bound(
            this, this, [this](Fernix::UI::UIBottomRightButtonsWidget* column) { AddButton(column); }));
}

void UnlockablesManagerUI::AddButton(Fernix::UI::UIBottomRightButtonsWidget* column) {
    const ApplicationUnlockablesData* settings = ApplicationUnlockablesData::Data();
    if (!column || !settings) return;
    column->AddButton([] { OpenUnlockables(); }, settings->unlockablesButtonIcon.Get());
}

UI::UnlockablesModalWidget* UnlockablesManagerUI::OpenUnlockables(const UnlockableCategory* category,
                                                                  const UI::UnlockablesModalWidget* dialog) {
    const ApplicationUnlockablesData* settings = ApplicationUnlockablesData::Data();
    // A dialog given by the caller wins. A settings asset of another class casts to null and ends
    // in the same error as a missing one.
    if (!dialog && settings) dialog = dynamic_cast<const UI::UnlockablesModalWidget*>(settings->unlockableModal.Get());
    if (!dialog) {
        Platform::Log::Error("No unlockables dialog to open: ApplicationUnlockablesData names no unlockableModal");
        return nullptr;
    }
    auto* opened = Platform::Asset::Copy(*dialog);
    opened->OpenCategory(category);
    opened->Activate();
    opened->Hide(false, nullptr, false);
    return opened;
}

void UnlockablesManagerUI::DisplayUnlockableShowcase(Unlockable* unlockable) {
    if (!unlockable) return;
    const UnlockableCategory* category = UnlockableExtensions::GetCategory(*unlockable);
    // The category's switch outranks the item: with displayUnlockEffect false there is no
    // showcase, even if the item has its own renderer. Only an item outside every category is
    // judged by that renderer.
    const bool show =
        category ? category->displayUnlockEffect : static_cast<bool>(unlockable->unlockableRenderer);
    if (show) CreateUnlockableModalShowcase(*unlockable);
}

UIModalWidget* UnlockablesManagerUI::CreateUnlockableModalShowcase(Unlockable& unlockable) {
    // The item's own refusal holds even when its category allows the showcase, so callers must
    // expect null.
    if (!unlockable.showShowcaseOnUnlock) return nullptr;
    Platform::Log::Info("Showcase of " + unlockable.GetName());
    const ApplicationUnlockablesData* settings = ApplicationUnlockablesData::Data();
    if (!settings || !settings->unlockableShowcaseModal) return nullptr;
    UIModalWidget* showcase = Platform::Asset::Copy(*settings->unlockableShowcaseModal);
    showcase->Activate();
    showcase->AddContent(UI::UnlockableShowcaseContent::New(unlockable), nullptr);
    // Items that take effect just by being owned get no use button, since SetInUse would ignore
    // them.
    if (unlockable.usable && unlockable.CanBeInUse()) {
        const Fernix::UI::ApplicationUIData* ui = Fernix::UI::UIManager::Defaults();
        const Ref<Unlockable> live(&unlockable);
        showcase->AddOption(ModalOption::New(Localized("use_button_text"), [live] {
            // The reference is tested when the button is pressed, which may be long after the
            // showcase was built.
            if (live) live->SetInUse();
            // Using the item also closes the dialogs beneath the showcase, such as the unlockables
            // screen, whereas the back button closes the showcase alone.
            CloseAllButGameOver();
        }, ui ? ui->greenColor : Platform::Color::green), false);
    }
    const Ref<UIModalWidget> live(showcase);
    showcase->AddOption(Fernix::UI::UIModalBackOption::New(Localized("back_button"), [live] {
        if (live) live->Close();
    }), true);
    showcase->Hide(false, nullptr, false);
    return showcase;
}

} // namespace Fernix::Unlockables
