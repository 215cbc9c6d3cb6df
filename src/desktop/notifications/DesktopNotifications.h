#pragma once
// Local notifications on a desktop, while the game runs: the schedule lives in a small file under
// the data folder (so an id from one run cancels in the next), and each one due is shown through
// the desktop's notification service. Where no service answers, it shows as a toast inside the
// game instead, and one log line says so. Nothing runs while the game is closed: a notification
// whose time passed meanwhile is dropped.

#include "desktop/notifications/LibnotifyService.h"
#include "desktop/notifications/NotificationSchedule.h"
#include "platform/notifications/LocalNotifications.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Fernix::Desktop {

struct Toast {
    std::string title;
    std::string text;
    // Real time since start-up at which it came.
    double shownAt = 0.0;
};

class DesktopNotifications final : public Platform::ILocalNotifications {
public:
    static constexpr double kToastSeconds = 6.0;

    // The schedule in file; the service named after the application.
    DesktopNotifications(std::filesystem::path file, const std::string& applicationName);
    // "notifications.json" in the data folder of the current context's device settings.
    static std::filesystem::path DefaultFile();

    void RegisterChannel(const Platform::NotificationChannel& channel) override;
    int Schedule(const Platform::LocalNotification& notification, const std::string& channelId) override;
    void CancelScheduled(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;

    // Shows what is due at `now` (device local time); `realtime` stamps the toasts.
    void Update(Platform::DateTime now, double realtime);
    // The toasts still on screen at `realtime`.
    std::vector<Toast> Toasts(double realtime) const;
    NotificationSchedule& Scheduled() { return m_schedule; }
    LibnotifyService& Service() { return m_service; }

private:
    void Display(const NotificationSchedule::Entry& entry, double realtime);

    NotificationSchedule m_schedule;
    LibnotifyService m_service;
    std::vector<Toast> m_toasts;
    std::optional<Platform::DateTime> m_startedAt;
    bool m_serviceMissingLogged = false;
};

} // namespace Fernix::Desktop
