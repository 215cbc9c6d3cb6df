/*
 * Remembers the park in use and offers its management screen from the HUD. Waking scans the
 * unlockables in use once and then listens for later enable events; both routes end in
 * SetCurrentSkatepark, which filters by class. The button is added at once if the bottom-right
 * column exists, otherwise when the column reports that it is ready. Pressing it runs DisplayUI,
 * which looks up the park's category for the dialog to open on.
 */
#include "skatepark/park/SkateparkManager.h"

#include "platform/scene/GameObject.h"
#include "ui/hud/UIBottomRightButtonsWidget.h"
#include "ui/internal/LiveHandler.h"
#include "unlockables/UnlockableExtensions.h"
#include "unlockables/UnlockablesManager.h"

namespace Skatepark {

using namespace Fernix::Platform;
using Fernix::UI::UIBottomRightButtonsWidget;
using Fernix::UI::Internal::LiveHandler;
using Fernix::Unlockables::Unlockable;
using Fernix::Unlockables::UnlockablesManager;

void SkateparkManager::Describe(TypeBuilder<SkateparkManager>& t) {
    t.Name("Skatepark.SkateparkManager").Base<Behaviour>();
    t.Field("currentSkatepark", &SkateparkManager::currentSkatepark);
    t.Field("skateparkUI", &SkateparkManager::skateparkUI);
    t.Field("managementIcon", &SkateparkManager::managementIcon);
}

void SkateparkManager::Awake() {
    for (Unlockable* inUse : UnlockablesManager::GetUnlockablesInUse())
        if (inUse && &inUse->Type() == &TypeOf<SkateparkUnlockable>()) {
            SetCurrentSkatepark(inUse);
            break;
        }
    UnlockablesManager::EnabledUnlockableEvent().Add(
        LiveHandler<&SkateparkManager::SetCurrentSkatepark>(this));
    if (UIBottomRightButtonsWidget::instance())
        AddButton();
    else
        UIBottomRightButtonsWidget::OnReady().Add(
            [live = Ref<SkateparkManager>(this)](UIBottomRightButtonsWidget*) {
                // The column may become ready after this manager is gone; the Ref then tests false
                // and the call is dropped.
                if (live) live->AddButton();
            });
}

void SkateparkManager::OnDestroy() {
    // The handler is built from the same method and object as in Awake, so that it matches the one
    // registered there.
    UnlockablesManager::EnabledUnlockableEvent().Remove(
        LiveHandler<&SkateparkManager::SetCurrentSkatepark>(this));
}

void SkateparkManager::AddButton() {
    UIBottomRightButtonsWidget* column = UIBottomRightButtonsWidget::instance();
    if (!column) return;
    column->AddButton(LiveHandler<&SkateparkManager::DisplayUI>(this), managementIcon);
}

void SkateparkManager::SetCurrentSkatepark(Unlockable* park) {
    // The exact class match is what makes the unchecked downcast valid. Null or any other
    // unlockable leaves the previous park in place.
    if (park && &park->Type() == &TypeOf<SkateparkUnlockable>())
        currentSkatepark = static_cast<SkateparkUnlockable*>(park);
}

// On a first launch the manager wakes before any park is in use, so the park may be found only now.
void SkateparkManager::DisplayUI() {
    if (!skateparkUI) return;
    // A park found by this fallback serves this opening only; currentSkatepark is not updated.
    const Unlockable* park = currentSkatepark ? currentSkatepark.Get() : Unlockable::GetActiveForType<SkateparkUnlockable>();
    const Fernix::Unlockables::UnlockableCategory* parks =
        park ? Fernix::Unlockables::UnlockableExtensions::GetCategory(*park) : nullptr;
    Fernix::Unlockables::UnlockablesManagerUI::OpenUnlockables(parks, skateparkUI.Get());
}

} // namespace Skatepark
