/*
 * Makes the engagement types known to the type registry, so that they can be found by name, by
 * asking for the description of each in turn.
 */
#include "engagement/EngagementSetup.h"

#include "engagement/FrameUpdater.h"
#include "engagement/PlayerInteractionApplicationSettings.h"
#include "engagement/PlayerInteractionData.h"
#include "engagement/PlayerInteractionManager.h"
#include "engagement/dailies/DailyInteractionsModalContent.h"
#include "engagement/lootboxes/LootboxModalContent.h"
#include "engagement/lootboxes/LootboxUnlockable.h"
#include "unlockables/UnlockablesSetup.h"

namespace Fernix::PlayerInteraction {

void RegisterEngagementTypes() {
    using Platform::TypeOf;
    Unlockables::RegisterUnlockablesTypes();
    // The descriptions returned are dropped, as the calls are made for the registration they
    // cause; a new engagement type needs a line of its own here.
    TypeOf<FrameUpdater>();
    TypeOf<PlayerInteractionApplicationSettings>();
    TypeOf<PlayerInteractionData>();
    TypeOf<PlayerInteractionManager>();
    TypeOf<Dailies::UI::DailyInteractionsModalContent>();
    TypeOf<Lootboxes::LootboxModalContent>();
    TypeOf<Lootboxes::LootboxUnlockable>();
}

} // namespace Fernix::PlayerInteraction
