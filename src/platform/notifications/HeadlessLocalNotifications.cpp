/*
 * Stands in for a device's notification service by keeping everything in memory. Each call updates
 * the channels or pending map where it applies and then appends a line to the call log, so the log
 * keeps the order of calls.
 */
#include "platform/notifications/HeadlessLocalNotifications.h"

namespace Fernix::Platform {

void HeadlessLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    m_channels.push_back(channel);
    m_calls.push_back("RegisterChannel " + channel.id);
}

int HeadlessLocalNotifications::Schedule(const LocalNotification& notification, const std::string& channelId) {
    // Cancelling does not rewind the counter, so a cancelled id is not handed out again.
    const int id = m_nextId++;
    m_pending[id] = {notification, channelId};
    m_calls.push_back("Schedule " + std::to_string(id));
    return id;
}

// An unknown id removes nothing but is still logged.
void HeadlessLocalNotifications::CancelScheduled(int id) {
    m_pending.erase(id);
    m_calls.push_back("CancelScheduled " + std::to_string(id));
}

void HeadlessLocalNotifications::CancelAllScheduled() {
    m_pending.clear();
    m_calls.emplace_back("CancelAllScheduled");
}

void HeadlessLocalNotifications::CancelAllDisplayed() {
    m_calls.emplace_back("CancelAllDisplayed");
}

} // namespace Fernix::Platform
