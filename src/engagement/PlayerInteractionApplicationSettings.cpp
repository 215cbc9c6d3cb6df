#include "engagement/PlayerInteractionApplicationSettings.h"

#include "unlockables/Unlockable.h"

namespace Fernix::PlayerInteraction {

void PlayerInteractionApplicationSettings::Describe(Platform::TypeBuilder<PlayerInteractionApplicationSettings>& t) {
    using S = PlayerInteractionApplicationSettings;
    t.Name("Fernix.PlayerInteraction.PlayerInteractionApplicationSettings")
        .Base<GameSettings::ApplicationDataHolder<PlayerInteractionApplicationSettings>>();
    t.Field("rewardReadyNotificationKeys", &S::rewardReadyNotificationKeys);
    t.Field("remindNotificationKeys", &S::remindNotificationKeys);
    t.Field("dailiesCalander", &S::dailiesCalander);
    t.Field("lootboxContents", &S::lootboxContents);
    t.Field("enableDailyRewards", &S::enableDailyRewards);
    t.Field("enableLootboxes", &S::enableLootboxes);
    t.Field("enableNotifications", &S::enableNotifications);
    t.Field("enableReviewRequest", &S::enableReviewRequest);
}

} // namespace Fernix::PlayerInteraction
