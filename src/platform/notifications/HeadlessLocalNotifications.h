#pragma once
// Local notifications without a device: keeps the channels and what is scheduled, and records
// every call made to it. Ids count from 1.

#include "platform/notifications/LocalNotifications.h"

#include <map>
#include <string>
#include <vector>

namespace Fernix::Platform {

class HeadlessLocalNotifications final : public ILocalNotifications {
public:
    struct Scheduled {
        LocalNotification notification;
        std::string channelId;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification, const std::string& channelId) override;
    void CancelScheduled(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;

    const std::vector<NotificationChannel>& Channels() const { return m_channels; }
    // What is scheduled and not cancelled, by id.
    const std::map<int, Scheduled>& Pending() const { return m_pending; }
    // "RegisterChannel <id>", "Schedule <id>", "CancelScheduled <id>", "CancelAllScheduled",
    // "CancelAllDisplayed", in order.
    const std::vector<std::string>& Calls() const { return m_calls; }

private:
    std::vector<NotificationChannel> m_channels;
    std::map<int, Scheduled> m_pending;
    std::vector<std::string> m_calls;
    int m_nextId = 1;
};

} // namespace Fernix::Platform
