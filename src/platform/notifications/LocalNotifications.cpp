/*
 * Holds the notification service in the current context's state, starting with the headless one
 * until Set replaces it.
 */
#include "platform/notifications/LocalNotifications.h"

#include "platform/context/Context.h"
#include "platform/notifications/HeadlessLocalNotifications.h"

#include <stdexcept>

namespace Fernix::Platform {

namespace {

struct NotificationService {
    std::unique_ptr<ILocalNotifications> service = std::make_unique<HeadlessLocalNotifications>();
};

} // namespace

ILocalNotifications& LocalNotifications::Current() {
    return *Context::Current().State<NotificationService>().service;
}

// Null is refused because Current dereferences the pointer unchecked. Replacing destroys the
// previous service, so references obtained earlier from Current or Headless become invalid.
void LocalNotifications::Set(std::unique_ptr<ILocalNotifications> service) {
    if (!service) throw std::invalid_argument("Local notifications need a service, not none");
    Context::Current().State<NotificationService>().service = std::move(service);
}

// Gives null once a different kind of service has been set.
HeadlessLocalNotifications* LocalNotifications::Headless() {
    return dynamic_cast<HeadlessLocalNotifications*>(&Current());
}

} // namespace Fernix::Platform
