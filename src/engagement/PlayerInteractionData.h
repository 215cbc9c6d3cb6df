#pragma once
// The player interaction manager's save record: the daily streak and its last claim, the unopened
// lootboxes, the review request's answer, and the ids of the reminders the last start scheduled.

#include "core/serialization/IDataStruct.h"
#include "platform/datetime/DateTime.h"

#include <cstdint>
#include <vector>

namespace Fernix::PlayerInteraction {

class PlayerInteractionData : public IDataStruct {
    FERNIX_REFLECTED(PlayerInteractionData)
public:
    Platform::DateTime lastLoginTime;
    // Local time of the last daily claim.
    Platform::DateTime lastDailyClaimed = Platform::DateTime::MinValue();
    std::int32_t dailyStreak = 0;
    std::int32_t lootboxCount = 0;
    bool hasReviewedApp = false;
    // UTC.
    Platform::DateTime timeRequestForReviewWasDenied = Platform::DateTime::MinValue();
    // A record saved without the list reads it as empty.
    std::vector<std::int32_t> reminderNotifications;

    static void Describe(Platform::TypeBuilder<PlayerInteractionData>& t);
};

} // namespace Fernix::PlayerInteraction
