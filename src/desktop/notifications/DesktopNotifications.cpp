/*
 * Joins the stored schedule to the notification service. Adding and cancelling go straight to the
 * schedule; each Update takes out what is due and tries to show it, keeping a toast in memory when
 * the service fails. Nothing fires between calls to Update, so it has to be called regularly.
 */
#include "desktop/notifications/DesktopNotifications.h"

#include "platform/device/Device.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace Fernix::Desktop {

DesktopNotifications::DesktopNotifications(std::filesystem::path file, const std::string& applicationName)
    : m_schedule(std::move(file)), m_service(applicationName) {}

std::filesystem::path DesktopNotifications::DefaultFile() {
    return std::filesystem::path(Platform::Device::PersistentDataPath()) / "notifications.json";
}

// The desktop service has no channels; every notification shows the same way.
void DesktopNotifications::RegisterChannel(const Platform::NotificationChannel&) {}

int DesktopNotifications::Schedule(const Platform::LocalNotification& notification, const std::string& channelId) {
    return m_schedule.Add(notification, channelId);
}

void DesktopNotifications::CancelScheduled(int id) {
    m_schedule.Remove(id);
}

void DesktopNotifications::CancelAllScheduled() {
    m_schedule.Clear();
}

void DesktopNotifications::CancelAllDisplayed() {
    m_service.CloseAll();
    m_toasts.clear();
}

void DesktopNotifications::Update(Platform::DateTime now, double realtime) {
    // Only the first call drops old entries. One due exactly at `now` survives DropBefore and is
    // shown by the loop below.
    if (!m_startedAt) {
        m_startedAt = now;
        m_schedule.DropBefore(now);
    }
    // TakeDue has already removed these entries, so a failed one is not tried again and lives on
    // only as a toast.
    for (const NotificationSchedule::Entry& entry : m_schedule.TakeDue(now)) Display(entry, realtime);
}

void DesktopNotifications::Display(const NotificationSchedule::Entry& entry, double realtime) {
    const Platform::LocalNotification& notification = entry.notification;
    const std::optional<std::string> failure = m_service.Show(notification.title, notification.text);
    if (!failure) return;
    // The flag limits the log line to the first failure; each failure still adds a toast.
    if (!m_serviceMissingLogged) {
        Platform::Log::Warning("No desktop notification service answered (" + *failure +
                               "); notifications show inside the game");
        m_serviceMissingLogged = true;
    }
    m_toasts.push_back({notification.title, notification.text, realtime});
}

std::vector<Toast> DesktopNotifications::Toasts(double realtime) const {
    std::vector<Toast> shown;
    std::copy_if(m_toasts.begin(), m_toasts.end(), std::back_inserter(shown),
                 [realtime](const Toast& toast) { return realtime - toast.shownAt < kToastSeconds; });
    return shown;
}

} // namespace Fernix::Desktop
