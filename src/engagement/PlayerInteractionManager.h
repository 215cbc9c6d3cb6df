#pragma once
// The features that bring the player back: reminder notifications scheduled afresh at every start,
// the daily reward offered once a day when the network date is known, the lootboxes and the
// request to review the game. Each is switched on or off in PlayerInteractionApplicationSettings.

#include "core/components/Component.h"
#include "engagement/PlayerInteractionData.h"
#include "platform/datetime/DateTime.h"
#include "platform/objects/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Fernix::Platform {
class Sprite;
struct LocalNotification;
} // namespace Fernix::Platform

namespace Fernix::Unlockables {
class Unlockable;
}

namespace Fernix::UI {
class UIModalWidget;
}

namespace Fernix::PlayerInteraction {

namespace Dailies {
class DailyInteractionSubManager;
namespace UI {
class DailyInteractionsModalContent;
}
} // namespace Dailies

namespace Lootboxes {
class LootboxSubManager;
class LootboxModalContent;
} // namespace Lootboxes

class PlayerInteractionManager : public Core::Component<PlayerInteractionData, PlayerInteractionManager> {
    FERNIX_REFLECTED(PlayerInteractionManager)
public:
    static constexpr const char* kChannelId = "42069";

    std::int32_t amountOfReminders = 5;
    Platform::Ref<Platform::Sprite> startImage;
    // Seconds a declined review request stays quiet.
    std::int32_t reviewRequestTimeOutAfterNo = 300;
    Platform::Ref<Platform::Sprite> lootboxIcon;
    Platform::Ref<Unlockables::Unlockable> defaultCoinUnlockable;
    Platform::Ref<Unlockables::Unlockable> defaultPremiumUnlockable;
    std::vector<Platform::Ref<Unlockables::Unlockable>> dailyUnlockablesList;
    std::shared_ptr<Dailies::DailyInteractionSubManager> dailyInteractionSubManager;
    Platform::Ref<UI::UIModalWidget> dailyInteractionsModal;
    Platform::Ref<Dailies::UI::DailyInteractionsModalContent> dailyInteractionsModalContent;
    std::shared_ptr<Lootboxes::LootboxSubManager> lootboxSubManager;
    Platform::Ref<UI::UIModalWidget> lootboxModal;
    Platform::Ref<Lootboxes::LootboxModalContent> lootboxModalContent;
    // The page the review request opens; empty: the store page of the package.
    std::string reviewPageAddress;

    // Cancels what the last start scheduled, then schedules the daily reminders and the
    // reward-ready reminder.
    void CheckPlayerNotifications();
    void SendRewardReminder();
    // Whether the last claim was on the day before today.
    bool DailyStreakAlive() const;
    // Opens the daily reward when today is later than the day of the last claim.
    void CheckIfRewardReady();

    void OpenReviewModal();
    void StartDisplayReviewWindow();
    void ReviewRequestDenied();
    std::string ReviewAddress() const;

    // Local time by the network date once it has arrived, by the device clock before: the daily
    // reward goes by the network date, so a device clock set forward does not bring it early.
    static Platform::DateTime LocalNow();
    static Platform::LocalNotification NewAndroidNotification(const std::string& text, Platform::DateTime time);

    static void Describe(Platform::TypeBuilder<PlayerInteractionManager>& t);

protected:
    void Init() override;
    void Ready() override;

private:
    void ClearOldNotifications(const PlayerInteractionData& data) const;
    void Schedule(const std::string& text, Platform::DateTime fire);
    void SetupReviewRequest();
    void CountGameForReview();
    void AddDebugActions();

    int m_gamesPlayed = 0;
};

} // namespace Fernix::PlayerInteraction
