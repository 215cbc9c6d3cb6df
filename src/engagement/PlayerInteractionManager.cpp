/*
 * Starts the engagement features and decides when the daily reward is offered. Init handles the
 * notification channel and the review request, while Ready checks notifications, adds console
 * actions, and starts the daily and lootbox parts, each behind its switch in the settings asset.
 * The daily check waits for a valid clock and compares calendar dates, not elapsed hours.
 */
#include "engagement/PlayerInteractionManager.h"

#include "core/timekeeping/TimeManager.h"
#include "engagement/PlayerInteractionApplicationSettings.h"
#include "engagement/dailies/DailyInteractionSubManager.h"
#include "engagement/dailies/DailyInteractionsModalContent.h"
#include "engagement/lootboxes/LootboxModalContent.h"
#include "engagement/lootboxes/LootboxSubManager.h"
#include "platform/debugconsole/DebugConsole.h"
#include "platform/log/Log.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/ui/Sprite.h"
#include "ui/widgets/UIButtonWidget.h"
#include "ui/modal/UIModalWidget.h"
#include "unlockables/Unlockable.h"

namespace Fernix::PlayerInteraction {

using Platform::DateTime;
using Platform::Log;
using Timekeeping::TimeManager;

namespace {

Platform::NotificationChannel Channel() {
    Platform::NotificationChannel channel;
    channel.id = PlayerInteractionManager::kChannelId;
    channel.name = "Fernix Channel";
    channel.description = "Generic notifications";
    channel.importance = Platform::NotificationImportance::High;
    channel.lockScreenVisibility = Platform::LockScreenVisibility::Private;
    return channel;
}

// No settings asset: every feature is off.
const PlayerInteractionApplicationSettings* Settings() {
    return PlayerInteractionApplicationSettings::settings();
}

} // namespace

void PlayerInteractionManager::Describe(Platform::TypeBuilder<PlayerInteractionManager>& t) {
    using M = PlayerInteractionManager;
    t.Name("Fernix.PlayerInteraction.PlayerInteractionManager")
        .Base<Core::Component<PlayerInteractionData, PlayerInteractionManager>>();
    t.Field("amountOfReminders", &M::amountOfReminders);
    t.Field("startImage", &M::startImage);
    t.Field("reviewRequestTimeOutAfterNo", &M::reviewRequestTimeOutAfterNo);
    t.Field("lootboxIcon", &M::lootboxIcon);
    t.Field("defaultCoinUnlockable", &M::defaultCoinUnlockable);
    t.Field("defaultPremiumUnlockable", &M::defaultPremiumUnlockable);
    t.Field("dailyUnlockablesList", &M::dailyUnlockablesList);
    t.Field("dailyInteractionsModal", &M::dailyInteractionsModal);
    t.Field("dailyInteractionsModalContent", &M::dailyInteractionsModalContent);
    t.Field("lootboxModal", &M::lootboxModal);
    t.Field("lootboxModalContent", &M::lootboxModalContent);
    // The two sub-managers are not described as fields, since they are built at run time from the
    // modals listed here.
    t.Field("reviewPageAddress", &M::reviewPageAddress);
}

void PlayerInteractionManager::Init() {
    if (Settings() && Settings()->enableNotifications) Platform::LocalNotifications::Current().RegisterChannel(Channel());
    if (Settings() && Settings()->enableReviewRequest) SetupReviewRequest();
}

void PlayerInteractionManager::Ready() {
    CheckPlayerNotifications();
    AddDebugActions();
    if (Settings() && Settings()->enableDailyRewards) {
        // The wait may outlast this component, so the callback holds a Ref and tests it instead of
        // capturing a bare pointer.
        const Platform::Ref<PlayerInteractionManager> self(this);
        // Until TimeManager has a valid time the check is held back; if that never comes, no daily
        // modal opens from here.
        TimeManager::WaitUntil(&TimeManager::ValidTime, [self] {
            if (self) self->CheckIfRewardReady();
        });
    }
    if (Settings() && Settings()->enableLootboxes)
        lootboxSubManager = std::make_shared<Lootboxes::LootboxSubManager>(lootboxModal.Get(), lootboxModalContent.Get());
}

void PlayerInteractionManager::AddDebugActions() {
    Platform::DebugConsole* console = Platform::DebugConsoles::Instance();
    if (!console) return;
    console->AddAction("Open leaderboard", [] { Log::Info("No leaderboard service on this platform"); });
    const Platform::Ref<PlayerInteractionManager> self(this);
    console->AddAction("Open review modal", [self] {
        if (self) self->OpenReviewModal();
    });
}

DateTime PlayerInteractionManager::LocalNow() {
    // Falls back to the device's clock, so callers get a date even before TimeManager has one.
    return TimeManager::ValidTime() ? TimeManager::GetCurrentDate() : DateTime::Now();
}

// True only on the day right after the last claim. Claimed on 3 May at 23:50, the streak is alive
// from 4 May 00:00, though minutes have passed, and over on 5 May. Later on 3 May it is false as
// well, because today is not past the last claim.
bool PlayerInteractionManager::DailyStreakAlive() const {
    const DateTime last = Data()->lastDailyClaimed.Date();
    const DateTime today = LocalNow().Date();
    // The first test also guards the subtraction: a record never claimed holds the earliest date,
    // and being later than it leaves a whole day to take off.
    return today > last && today - Platform::TimeSpan::FromDays(1) == last;
}

void PlayerInteractionManager::CheckIfRewardReady() {
    PlayerInteractionData& data = *Data();
    // A record never claimed passes, as its date is the minimum. A claim at 09:00 blocks the offer
    // at 18:00 the same day, and so does a clock set back before the claim.
    if (LocalNow().Date() > data.lastDailyClaimed.Date()) {
        // Only the log text depends on the streak here; the stored count is not changed.
        Log::Info(DailyStreakAlive() ? "Streak alive" : "New streak");
        // Held in a member so that the sub-manager outlives this call while its modal is open.
        dailyInteractionSubManager = std::make_shared<Dailies::DailyInteractionSubManager>(
            dailyInteractionsModal.Get(), dailyInteractionsModalContent.Get());
        dailyInteractionSubManager->OpenModal();
    }
    // Written whether or not a reward was due. It reads TimeManager without LocalNow's fallback,
    // which suits the call from Ready, made once the time is valid.
    data.lastLoginTime = TimeManager::GetCurrentDate();
}

} // namespace Fernix::PlayerInteraction
