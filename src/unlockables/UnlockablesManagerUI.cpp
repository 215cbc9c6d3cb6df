#include "unlockables/UnlockablesManagerUI.h"

#include "platform/log/Log.h"
#include "unlockables/Unlockable.h"
#include "unlockables/UnlockableCategory.h"
#include "unlockables/UnlockableExtensions.h"
#include "unlockables/UnlockablesManager.h"
#include "unlockables/ui/UIModalUnlockableRendererContent.h"

namespace Fernix::Unlockables {

void UnlockablesManagerUI::PrepareUnlockableShowcase() {
    const UnlockableObjectEvent::Handler display(this, &UnlockablesManagerUI::DisplayUnlockableShowcase);
    UnlockableObjectEvent& unlocked = UnlockablesManager::UnlockedUnlockableEvent();
    unlocked.Remove(display);
    unlocked.Add(display);
}

void UnlockablesManagerUI::DisplayUnlockableShowcase(Unlockable* unlockable) {
    if (!unlockable) return;
    const UnlockableCategory* category = UnlockableExtensions::GetCategory(*unlockable);
    const bool show =
        category ? category->displayUnlockEffect : static_cast<bool>(unlockable->unlockableRenderer);
    if (show) CreateUnlockableMondalShowcase(*unlockable);
}

// The showcase dialog itself comes with the unlockables screens; until then the request is logged.
void UnlockablesManagerUI::CreateUnlockableMondalShowcase(Unlockable& unlockable) {
    if (!unlockable.showShowcaseOnUnlock) return;
    Platform::Log::Info("Showcase of " + unlockable.GetName());
}

} // namespace Fernix::Unlockables
