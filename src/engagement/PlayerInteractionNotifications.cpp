// The player interaction manager's reminders: what the last start scheduled is cancelled, and the
// reminders are scheduled afresh, so they always count from the latest start.

#include "engagement/PlayerInteractionApplicationSettings.h"
#include "engagement/PlayerInteractionManager.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/notifications/LocalNotifications.h"

namespace Fernix::PlayerInteraction {

using Platform::DateTime;

namespace {

// Hours added to midnight of the target day, so 12.0 means noon.
constexpr double kReminderHour = 12.0;
constexpr double kRewardReadyHour = 10.0;

Platform::ILocalNotifications& Service() {
    return Platform::LocalNotifications::Current();
}

// The texts draw on numbers of their own, so a seeded run plays the same game with or without them.
struct ReminderRandom {
    // The cast keeps the low 32 bits of the tick count, the part that changes fastest, so starts
    // close together still get different seeds.
    Platform::RandomGenerator generator{static_cast<std::uint32_t>(DateTime::UtcNow().Ticks())};
};

// The list must not be empty, since the drawn number is used as an index without a check. Both
// callers test their key list first.
std::string RandomText(const std::vector<Localization::LocalizationKey>& keys) {
    // Taken by reference, so a draw advances the generator kept in the context's state and the
    // next text continues from there.
    Platform::RandomGenerator& generator = Platform::Context::Current().State<ReminderRandom>().generator;
    return keys[static_cast<std::size_t>(generator.Range(0, static_cast<int>(keys.size())))].ToString();
}

} // namespace

// The chosen message becomes the title, the larger line of the notification, while the body is the
// same "click to open" text for each of them.
Platform::LocalNotification PlayerInteractionManager::NewAndroidNotification(const std::string& text,
                                                                             DateTime time) {
    Platform::LocalNotification notification;
    notification.title = text;
    notification.text = Localization::LocalizationKey("notification_clicktoopen").ToString();
    notification.fireTime = time;
    notification.style = Platform::NotificationStyle::BigTextStyle;
    notification.color = Platform::Color::red;
    return notification;
}

void PlayerInteractionManager::CheckPlayerNotifications() {
    PlayerInteractionData& data = *Data();
    // The old ids have to be used for cancelling before the list is cleared, because they are the
    // handles to what was scheduled earlier.
    ClearOldNotifications(data);
    data.reminderNotifications.clear();
    const PlayerInteractionApplicationSettings* settings = PlayerInteractionApplicationSettings::settings();
    // Switched off: what earlier starts scheduled is gone, and nothing new comes.
    if (!settings || !settings->enableNotifications) return;
    if (!settings->remindNotificationKeys.empty()) {
        // Days count from 1, so no reminder falls on the day of the start itself. With 5 reminders
        // and a start on the 10th, they fire at noon on the 11th to the 15th; a count of 0
        // schedules none.
        const DateTime noon = DateTime::Today().AddHours(kReminderHour);
        for (int day = 1; day <= amountOfReminders; ++day)
            Schedule(RandomText(settings->remindNotificationKeys), noon.AddDays(day));
    }
    // Outside the block above, so an empty list of reminder texts does not stop the reward
    // reminder, which has its own list.
    SendRewardReminder();
}

// Does not look at enableNotifications; that switch is tested in CheckPlayerNotifications. A start
// on the 10th gives a reminder at 10:00 on the 11th.
void PlayerInteractionManager::SendRewardReminder() {
    const PlayerInteractionApplicationSettings* settings = PlayerInteractionApplicationSettings::settings();
    if (!settings || settings->rewardReadyNotificationKeys.empty()) return;
    Schedule(RandomText(settings->rewardReadyNotificationKeys), DateTime::Today().AddDays(1).AddHours(kRewardReadyHour));
}

void PlayerInteractionManager::ClearOldNotifications(const PlayerInteractionData& data) const {
    // Without recorded ids there is nothing to cancel one by one, so everything scheduled is
    // dropped instead.
    if (data.reminderNotifications.empty()) Service().CancelAllScheduled();
    for (const std::int32_t id : data.reminderNotifications) Service().CancelScheduled(id);
    Service().CancelAllDisplayed();
}

void PlayerInteractionManager::Schedule(const std::string& text, DateTime fire) {
    const int id = Service().Schedule(NewAndroidNotification(text, fire), kChannelId);
    // The id is what ClearOldNotifications needs at a later start to cancel this reminder.
    Data()->reminderNotifications.push_back(id);
    Platform::Log::Info("Send notification: " + text + " | For time: " + fire.ToString());
}

} // namespace Fernix::PlayerInteraction
