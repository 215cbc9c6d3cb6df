/*
 * Switches two display objects by the state of one item. Start calls Setup, which adds itself to
 * the item's unlock event while the item is locked, so the same method later runs again and swaps
 * the displays.
 */
#include "skatepark/unlockables/PlacedUnlockableBehaviour.h"

#include "ui/internal/LiveHandler.h"

namespace Skatepark {

using namespace Fernix::Platform;
using Fernix::UI::Internal::LiveHandler;

void PlacedUnlockableBehaviour::Describe(TypeBuilder<PlacedUnlockableBehaviour>& t) {
    t.Name("Skatepark.PlacedUnlockableBehaviour").Base<Behaviour>();
    t.Field("placedUnlockable", &PlacedUnlockableBehaviour::placedUnlockable);
    t.Field("unlockedDisplay", &PlacedUnlockableBehaviour::unlockedDisplay);
    t.Field("hasNotUnlockedDisplay", &PlacedUnlockableBehaviour::hasNotUnlockedDisplay);
    t.Field("notUnlockedDisplay", &PlacedUnlockableBehaviour::notUnlockedDisplay);
}

void PlacedUnlockableBehaviour::Start() {
    if (placedUnlockable)
        Setup();
    else
        GetGameObject()->SetActive(false);
}

void PlacedUnlockableBehaviour::Setup() {
    const bool unlocked = placedUnlockable->Unlocked();
    if (!unlocked) placedUnlockable->OnUnlocked.Add(LiveHandler<&PlacedUnlockableBehaviour::Setup>(this));
    // With hasNotUnlockedDisplay off, the locked object is hidden in both states, even if one is
    // assigned.
    if (notUnlockedDisplay) notUnlockedDisplay->SetActive(hasNotUnlockedDisplay && !unlocked);
    if (unlockedDisplay) unlockedDisplay->SetActive(unlocked);
}

// The item outlives the scenery, so the subscription goes with it (once unlocked it is spent).
void PlacedUnlockableBehaviour::OnDestroy() {
    // Start accepts a missing item, so there may be nothing to unsubscribe from here.
    if (placedUnlockable)
        placedUnlockable->OnUnlocked.Remove(LiveHandler<&PlacedUnlockableBehaviour::Setup>(this));
}

} // namespace Skatepark
