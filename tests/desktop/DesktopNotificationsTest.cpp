// Local notifications on the desktop without a notification service: the schedule file across runs,
// notifications missed while the game was closed, an unreadable file, and the in-game toasts.

#include "../platform/files/TempFolder.h"

#include "desktop/notifications/DesktopNotifications.h"
#include "platform/context/Context.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>

#include <cstdlib>

using Fernix::Desktop::DesktopNotifications;
using Fernix::Platform::DateTime;
using Fernix::Platform::LocalNotification;

namespace {

// A fixed time that the tests pass to Update, so what counts as due does not depend on the
// machine's clock.
const DateTime kNow(2026, 6, 10, 12, 0, 0, 0, Fernix::Platform::DateTimeKind::Local);

LocalNotification At(DateTime time, const std::string& title = "Reminder") {
    LocalNotification notification;
    notification.title = title;
    notification.text = "Tap to open the game";
    notification.fireTime = time;
    return notification;
}

class DesktopNotificationsTest : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so the folder already has its path here.
    DesktopNotificationsTest() {
        Fernix::Platform::Log::SetConsoleEnabled(false);
        // No session bus to be found, so no notification service answers.
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder / "no-bus").string()).c_str(), 1);
        unsetenv("DISPLAY");
    }
    // Keeps the order of the entries, which matters because ElementsAre compares order as well as
    // content.
    std::vector<int> ScheduledIds(DesktopNotifications& notifications) const {
        std::vector<int> ids;
        for (const auto& [id, entry] : notifications.Scheduled().Entries()) ids.push_back(id);
        return ids;
    }
    std::filesystem::path File() const { return folder / "notifications.json"; }

    Fernix::Platform::Context context;
    Fernix::Platform::LogCapture log;
    Fernix::Platform::Testing::TempFolder folder;
};

} // namespace

TEST_F(DesktopNotificationsTest, IdsHandedOutInOneRunCancelInTheNextAndNewIdsDoNotReuseThem) {
    {
        // The inner scope ends the first run before the next one opens the same file.
        DesktopNotifications first(File(), "Skatepark");
        EXPECT_EQ(first.Schedule(At(kNow.AddDays(1)), "42069"), 1);
        EXPECT_EQ(first.Schedule(At(kNow.AddDays(2)), "42069"), 2);
    }
    DesktopNotifications second(File(), "Skatepark");
    second.CancelScheduled(1);
    second.CancelScheduled(7); // never scheduled: ignored
    // Id 1 is free again by now, yet the count goes on from the first run, so an old id cannot
    // come to mean a new notification.
    EXPECT_EQ(second.Schedule(At(kNow.AddDays(3)), "42069"), 3);
    // The second instance is still alive here, so its cancel and its new entry must reach the file
    // during those calls, not at destruction.
    DesktopNotifications third(File(), "Skatepark");
    EXPECT_THAT(ScheduledIds(third), ::testing::ElementsAre(2, 3));
    third.CancelAllScheduled();
    EXPECT_TRUE(ScheduledIds(*std::make_unique<DesktopNotifications>(File(), "Skatepark")).empty());
}

TEST_F(DesktopNotificationsTest, WithoutAServiceDueNotificationsBecomeToastsAndOneLogLineSaysSo) {
    DesktopNotifications notifications(File(), "Skatepark");
    // One update before anything is scheduled, so the first two notifications fall due while the
    // game runs, unlike one missed while it was closed.
    notifications.Update(kNow, 0.0);
    notifications.Schedule(At(kNow.AddSeconds(1), "First"), "42069");
    notifications.Schedule(At(kNow.AddSeconds(2), "Second"), "42069");
    notifications.Schedule(At(kNow.AddDays(1), "Tomorrow"), "42069");
    // Five seconds on, those due after 1 and 2 seconds are shown and tomorrow's stays. The second
    // argument is the time in seconds that toasts are measured by, separate from the date.
    notifications.Update(kNow.AddSeconds(5), 10.0);

    const auto toasts = notifications.Toasts(11.0);
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].title, "First");
    EXPECT_EQ(toasts[1].title, "Second");
    EXPECT_EQ(toasts[1].text, "Tap to open the game");
    EXPECT_THAT(ScheduledIds(notifications), ::testing::ElementsAre(3)) << "shown ones leave the schedule";
    const auto warnings = std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
        return line.text.find("No desktop notification service answered") != std::string::npos;
    });
    EXPECT_EQ(warnings, 1);
    // The toasts appeared at 10.0, so this asks at the exact end of their time, when they must
    // already be gone.
    EXPECT_TRUE(notifications.Toasts(10.0 + DesktopNotifications::kToastSeconds).empty()) << "a toast goes by itself";
    notifications.Update(kNow.AddSeconds(6), 12.0);
    notifications.CancelAllDisplayed();
    EXPECT_TRUE(notifications.Toasts(12.0).empty());
}

TEST_F(DesktopNotificationsTest, ANotificationWhoseTimePassedWhileTheGameWasClosedIsDropped) {
    {
        DesktopNotifications earlier(File(), "Skatepark");
        // Takes id 1 although its time is past, which leaves id 2 as the only survivor below.
        earlier.Schedule(At(kNow.AddHours(-1), "Missed"), "42069");
        earlier.Schedule(At(kNow.AddHours(1), "Later"), "42069");
    }
    DesktopNotifications notifications(File(), "Skatepark");
    notifications.Update(kNow, 0.0);
    EXPECT_TRUE(notifications.Toasts(0.0).empty());
    EXPECT_THAT(ScheduledIds(notifications), ::testing::ElementsAre(2));
}

TEST_F(DesktopNotificationsTest, AnUnreadableScheduleIsSetAsideWithOneErrorAndSchedulingGoesOn) {
    // The JSON breaks off inside its first entry, after a readable nextId.
    Fernix::Platform::Files::WriteAllText(File(), "{\"nextId\": 4, \"scheduled\": [ {\"id\": ");
    DesktopNotifications notifications(File(), "Skatepark");
    // The id is 1, not 4: nothing is salvaged from the broken file, not even its nextId.
    EXPECT_EQ(notifications.Schedule(At(kNow.AddDays(1)), "42069"), 1);
    EXPECT_TRUE(log.Contains(Fernix::Platform::LogLevel::Error, "cannot be read"));
    std::filesystem::path aside = File();
    aside += ".unreadable";
    // The broken text is kept unchanged beside the schedule, as notifications.json.unreadable.
    EXPECT_EQ(Fernix::Platform::Files::ReadAllText(aside), "{\"nextId\": 4, \"scheduled\": [ {\"id\": ");
    EXPECT_THAT(ScheduledIds(*std::make_unique<DesktopNotifications>(File(), "Skatepark")), ::testing::ElementsAre(1));
}
