// Local notifications shown through a real notification daemon (dunst on its own session bus and
// X display, started by with-daemon.sh).

#include "../../platform/files/TempFolder.h"

#include "desktop/notifications/DesktopNotifications.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

using Fernix::Desktop::DesktopNotifications;
using Fernix::Platform::DateTime;

namespace {

// What `dunstctl count <what>` answers.
int DunstCount(const char* what) {
    // `what` goes into the shell command unquoted, so callers pass plain words such as "displayed"
    // or "history".
    const std::string command = std::string("dunstctl count ") + what;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    int count = -1;
    // Both a command that cannot start and an answer that is no number give -1, which never equals
    // a real count, so waiting for 0 cannot pass on a failed query.
    if (std::fscanf(pipe, "%d", &count) != 1) count = -1;
    pclose(pipe);
    return count;
}

// Asks up to 50 times with 100 ms between tries, so a count that never comes costs at least 5
// seconds before the answer is false.
bool WaitForCount(const char* what, int expected) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (DunstCount(what) == expected) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

} // namespace

TEST(DaemonNotificationTest, ADueNotificationShowsOnTheDesktopAndCancellingTakesItOff) {
    Fernix::Platform::Context context;
    Fernix::Platform::LogCapture log;
    Fernix::Platform::Testing::TempFolder folder;
    DesktopNotifications notifications(folder / "notifications.json", "Skatepark");
    ASSERT_EQ(notifications.Service().ServerName(), "dunst") << "the daemon of the test does not answer";

    const DateTime now = DateTime::Now();
    Fernix::Platform::LocalNotification reminder;
    reminder.title = "The half-pipe misses you!";
    reminder.text = "Tap to open the game";
    reminder.fireTime = now;
    // The first update stands one second before the fire time and the last one reaches it, so the
    // reminder falls due between the two.
    notifications.Update(now.AddSeconds(-1), 0.0);
    notifications.Schedule(reminder, "42069");
    notifications.Update(now, 1.0);

    EXPECT_TRUE(notifications.Toasts(1.0).empty()) << "shown as a toast although the daemon answers";
    EXPECT_FALSE(log.Contains("No desktop notification service answered"));
    EXPECT_TRUE(WaitForCount("displayed", 1)) << "the daemon does not show it";
    notifications.CancelAllDisplayed();
    EXPECT_TRUE(WaitForCount("displayed", 0)) << "still on screen after cancelling";
    // The closed notification must have moved to the daemon's history, which tells a real cancel
    // from a notification that was never there.
    EXPECT_TRUE(WaitForCount("history", 1));
}
