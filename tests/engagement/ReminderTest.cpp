// Reminder notifications at every start of the shipped game, on the recording notification service.

#include "support/EngagementTest.h"

#include "platform/notifications/HeadlessLocalNotifications.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

using namespace Engagement::Testing;
using Fernix::Platform::HeadlessLocalNotifications;
using Fernix::Platform::LocalNotifications;
using ::testing::ElementsAreArray;

namespace {

// Compares three traces of a start: the calls and pending notifications in the service, the ids
// kept in the saved record, and the log. The first test changes the number of daily reminders
// before the start and checks every notification's time and text. The others start twice over one
// data folder, because the second start finds the ids to cancel in the record that the first one
// saved on quitting.
HeadlessLocalNotifications& Service() {
    return *LocalNotifications::Headless();
}

// Ids come in the order Pending() iterates, so the comparisons with the record check order as well
// as content.
std::vector<int> PendingIds() {
    std::vector<int> ids;
    for (const auto& [id, scheduled] : Service().Pending()) ids.push_back(id);
    return ids;
}

std::vector<std::string> Texts(const std::vector<Fernix::Localization::LocalizationKey>& keys) {
    std::vector<std::string> texts;
    for (const auto& key : keys) texts.push_back(key.ToString());
    return texts;
}

struct ReminderCase {
    int amountOfReminders;
};

class ReminderTest : public EngagementTest, public ::testing::WithParamInterface<ReminderCase> {};

} // namespace

TEST_P(ReminderTest, EachStartSchedulesANoonReminderForEachOfTheNextDaysAndTheRewardReminderTomorrowAtTen) {
    const int amount = GetParam().amountOfReminders;
    // Set in the prepare step because the reminders are scheduled during the start itself; a
    // change afterwards would come too late.
    StartOffline([amount] { ManagerAsset().amountOfReminders = amount; });
    const DateTime today = DateTime::Today();

    ASSERT_EQ(Service().Channels().size(), 1u);
    const auto& channel = Service().Channels().front();
    EXPECT_EQ(channel.id, "42069");
    EXPECT_EQ(channel.name, "Fernix Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, Fernix::Platform::NotificationImportance::High);

    EXPECT_EQ(Record().reminderNotifications, PendingIds()) << "the record keeps exactly the scheduled ids";
    // The reward reminder comes on top of the daily ones: 0 gives 1 pending notification, 5 gives
    // 6.
    ASSERT_EQ(Service().Pending().size(), static_cast<std::size_t>(amount) + 1);
    const std::vector<std::string> reminders = Texts(SettingsAsset().remindNotificationKeys);
    const std::vector<std::string> ready = Texts(SettingsAsset().rewardReadyNotificationKeys);
    int day = 0;
    // Relies on the record listing the daily reminders first and the reward reminder last. With 5,
    // day climbs from 0 to 5 over the first five ids, giving noon tomorrow up to noon five days
    // ahead; the sixth finds day equal to 5 and expects tomorrow at ten. With 0, the first id is
    // already the reward reminder.
    for (const int id : Record().reminderNotifications) {
        const auto& [notification, channelId] = Service().Pending().at(id);
        const bool rewardReminder = day == amount;
        const DateTime expected = rewardReminder ? today.AddDays(1).AddHours(10) : today.AddDays(++day).AddHours(12);
        EXPECT_EQ(notification.fireTime, expected) << "notification " << id;
        // Accepts any title from the matching list, so the test does not depend on which one was
        // picked.
        EXPECT_THAT(rewardReminder ? ready : reminders, ::testing::Contains(notification.title));
        EXPECT_EQ(notification.text, Localized("notification_clicktoopen"));
        EXPECT_EQ(notification.style, Fernix::Platform::NotificationStyle::BigTextStyle);
        EXPECT_EQ(notification.color, Fernix::Platform::Color::red);
        EXPECT_EQ(channelId, "42069");
        EXPECT_TRUE(run().log.Contains("Send notification: " + notification.title + " | For time: " +
                                       expected.ToString()));
    }
}

INSTANTIATE_TEST_SUITE_P(, ReminderTest, ::testing::Values(ReminderCase{0}, ReminderCase{5}),
                         [](const auto& info) { return std::to_string(info.param.amountOfReminders) + "Reminders"; });

class ReminderRestartTest : public EngagementTest {};

TEST_F(ReminderRestartTest, TheNextStartCancelsWhatTheLastScheduledAndKeepsOnlyItsOwnIds) {
    StartOffline();
    const std::vector<std::int32_t> first = Record().reminderNotifications;
    // Five daily reminders from the unchanged asset and one reward reminder.
    ASSERT_EQ(first.size(), 6u);
    StartOffline();
    std::vector<std::string> expected;
    for (const int id : first) expected.push_back("CancelScheduled " + std::to_string(id));
    expected.emplace_back("CancelAllDisplayed");
    const std::vector<std::string>& calls = Service().Calls();
    const auto firstSchedule = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.rfind("Schedule ", 0) == 0;
    });
    // Skips the first call, the channel's, and stops before the first schedule, leaving only the
    // cancellations, whose order must follow the stored ids.
    EXPECT_THAT(std::vector<std::string>(calls.begin() + 1, firstSchedule), ElementsAreArray(expected))
        << "after the channel, the stored ids are cancelled before anything is scheduled";
    EXPECT_EQ(Record().reminderNotifications, PendingIds());
    EXPECT_EQ(Record().reminderNotifications.size(), 6u);
}

TEST_F(ReminderRestartTest, WithNotificationsOffTheLastStartsRemindersAreCancelledAndNoneScheduled) {
    StartOffline();
    const std::vector<std::int32_t> first = Record().reminderNotifications;
    // Only the second start has notifications off, so the first still leaves ids behind to cancel.
    StartOffline([] { SettingsAsset().enableNotifications = false; });
    std::vector<std::string> expected;
    for (const int id : first) expected.push_back("CancelScheduled " + std::to_string(id));
    expected.emplace_back("CancelAllDisplayed");
    // Compares the whole list of calls from its start, so a channel call or a schedule anywhere
    // would fail it.
    EXPECT_THAT(Service().Calls(), ElementsAreArray(expected)) << "no channel, nothing scheduled";
    EXPECT_TRUE(Record().reminderNotifications.empty());
    EXPECT_FALSE(run().log.Contains("Send notification"));
}
