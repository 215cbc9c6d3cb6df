/*
 * Describes the save record to the reflection system, pairing each stored name with its member.
 */
#include "engagement/PlayerInteractionData.h"

namespace Fernix::PlayerInteraction {

void PlayerInteractionData::Describe(Platform::TypeBuilder<PlayerInteractionData>& t) {
    using D = PlayerInteractionData;
    // The library name differs from the namespace in the type's name ("Player.PlayerInteraction"
    // against "PlayerInteraction"), so neither can be derived from the other.
    t.Name("Fernix.PlayerInteraction.PlayerInteractionData")
        .Library("Fernix.Player.PlayerInteraction")
        .Base<IDataStruct>();
    t.Field("lastLoginTime", &D::lastLoginTime);
    t.Field("lastDailyClaimed", &D::lastDailyClaimed);
    t.Field("dailyStreak", &D::dailyStreak);
    t.Field("lootboxCount", &D::lootboxCount);
    t.Field("hasReviewedApp", &D::hasReviewedApp);
    t.Field("timeRequestForReviewWasDenied", &D::timeRequestForReviewWasDenied);
    t.Field("reminderNotifications", &D::reminderNotifications);
}

} // namespace Fernix::PlayerInteraction
