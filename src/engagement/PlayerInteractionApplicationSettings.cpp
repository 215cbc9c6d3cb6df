/*
 * Describes the settings asset to the reflection system, pairing the name that content uses for
 * each value with the member that holds it.
 */
#include "engagement/PlayerInteractionApplicationSettings.h"

#include "unlockables/Unlockable.h"

namespace Fernix::PlayerInteraction {

void PlayerInteractionApplicationSettings::Describe(Platform::TypeBuilder<PlayerInteractionApplicationSettings>& t) {
    using S = PlayerInteractionApplicationSettings;
    t.Name("Fernix.PlayerInteraction.PlayerInteractionApplicationSettings")
        .Base<GameSettings::ApplicationDataHolder<PlayerInteractionApplicationSettings>>();
    t.Field("rewardReadyNotificationKeys", &S::rewardReadyNotificationKeys);
    t.Field("remindNotificationKeys", &S::remindNotificationKeys);
    // Content and saves keep the field names as first authored, misspellings included.
    t.Field("dailiesCalander", &S::dailiesCalendar);
    // The string is what stored content is matched by, so a member can be renamed freely while its
    // string has to stay.
    t.Field("lootboxContents", &S::lootboxContents);
    t.Field("enableDailyRewards", &S::enableDailyRewards);
    t.Field("enableLootboxes", &S::enableLootboxes);
    t.Field("enableNotifications", &S::enableNotifications);
    t.Field("enableReviewRequest", &S::enableReviewRequest);
}

} // namespace Fernix::PlayerInteraction
