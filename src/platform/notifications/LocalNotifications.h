#pragma once
// Notifications the device shows at a set time, as an outside service: channels to send them on,
// scheduling (each scheduled notification gets an id), cancelling. The context holds one
// implementation: the headless one records the calls (the default, for tests and headless runs);
// the desktop host puts in one that shows them through the desktop while the game runs.

#include "platform/datetime/DateTime.h"
#include "platform/math/Color.h"

#include <memory>
#include <string>

namespace Fernix::Platform {

// The numbers are the notification service's.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class NotificationStyle { None = 0, BigTextStyle = 2 };
enum class LockScreenVisibility { Private = 0, Public = 1, Secret = -1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct LocalNotification {
    std::string title;
    std::string text;
    // Device local time.
    DateTime fireTime;
    NotificationStyle style = NotificationStyle::None;
    Color color = Color::clear;
    // Empty: the service's own icons.
    std::string smallIcon;
    std::string largeIcon;
    bool shouldAutoCancel = false;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The id by which the notification can be cancelled until it has been shown.
    virtual int Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
    // An id that is not scheduled (any more) is ignored.
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    // Takes every notification already shown off the screen.
    virtual void CancelAllDisplayed() = 0;
};

class HeadlessLocalNotifications;

class LocalNotifications {
public:
    // The context's service; a HeadlessLocalNotifications until a host sets another.
    static ILocalNotifications& Current();
    static void Set(std::unique_ptr<ILocalNotifications> service);
    // The recording service, or none when another is in use.
    static HeadlessLocalNotifications* Headless();
};

} // namespace Fernix::Platform
