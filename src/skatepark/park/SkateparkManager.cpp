/*
 * Tracks which park is in use and offers a button that opens the park screen. Awake first looks
 * through the unlockables already in use, then listens for later changes until OnDestroy. The
 * button is added at once or as soon as the HUD column reports ready.
 */
#include "skatepark/park/SkateparkManager.h"

#include "platform/scene/GameObject.h"
#include "ui/hud/UIBottomRightButtonsWidget.h"
#include "ui/internal/LiveHandler.h"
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
    // The event below tells only of later changes, so the park already in use has to be looked up
    // here. The first match ends the search.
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
                if (live) live->AddButton();
            });
}

void SkateparkManager::OnDestroy() {
    UnlockablesManager::EnabledUnlockableEvent().Remove(
        LiveHandler<&SkateparkManager::SetCurrentSkatepark>(this));
}

void SkateparkManager::AddButton() {
    UIBottomRightButtonsWidget* column = UIBottomRightButtonsWidget::instance();
    if (!column) return;
    column->AddButton(LiveHandler<&SkateparkManager::DisplayUI>(this), managementIcon);
}

void SkateparkManager::SetCurrentSkatepark(Unlockable* park) {
    // Comparing type descriptors by address accepts the exact class only, which also makes the
    // static_cast valid. Null or another kind leaves the current park as it is.
    if (park && &park->Type() == &TypeOf<SkateparkUnlockable>())
        currentSkatepark = static_cast<SkateparkUnlockable*>(park);
}

// A dialog starts hidden; the copy is shown as the game-over dialog is.
void SkateparkManager::DisplayUI() {
    if (!skateparkUI) return;
    // Each press opens a new copy, leaving the authored asset unchanged.
    UI::SkateparkUI* screen = Asset::Copy(*skateparkUI);
    screen->Activate();
    screen->Hide(false, nullptr, true);
}

} // namespace Skatepark
