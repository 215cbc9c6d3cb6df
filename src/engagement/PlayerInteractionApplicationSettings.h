#pragma once
// The engagement settings asset: the reminder texts, what a lootbox can give, and which of the
// features (daily rewards, lootboxes, notifications, the review request) are switched on.

#include "core/settings/ApplicationDataHolder.h"
#include "localization/LocalizationKey.h"
#include "platform/objects/Ref.h"

#include <vector>

namespace Fernix::Unlockables {
class Unlockable;
}

namespace Fernix::PlayerInteraction {

class PlayerInteractionApplicationSettings
    : public GameSettings::ApplicationDataHolder<PlayerInteractionApplicationSettings> {
    FERNIX_REFLECTED(PlayerInteractionApplicationSettings)
public:
    std::vector<Localization::LocalizationKey> rewardReadyNotificationKeys;
    std::vector<Localization::LocalizationKey> remindNotificationKeys;
    // Carried for the content; the daily items are the manager's dailyUnlockablesList.
    std::vector<Platform::Ref<Unlockables::Unlockable>> dailiesCalendar;
    std::vector<Platform::Ref<Unlockables::Unlockable>> lootboxContents;
    bool enableDailyRewards = false;
    bool enableLootboxes = false;
    bool enableNotifications = false;
    bool enableReviewRequest = true;

    // The asset, or none when the content has none.
    static PlayerInteractionApplicationSettings* settings() { return Data(); }

    static void Describe(Platform::TypeBuilder<PlayerInteractionApplicationSettings>& t);
};

} // namespace Fernix::PlayerInteraction
