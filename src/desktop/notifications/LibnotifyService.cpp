/*
 * Wraps libnotify's C calls and reports a failure as text. Each notification that was shown is
 * kept with one owned reference, so CloseAll can close it later; that reference is released there
 * or in the destructor.
 */
#include "desktop/notifications/LibnotifyService.h"

#include <libnotify/notify.h>

#include <vector>

namespace Fernix::Desktop {

struct LibnotifyService::Shown {
    std::vector<NotifyNotification*> notifications;
};

namespace {

// Takes ownership of the error, which may be null. The message is copied first because freeing the
// error frees its text too.
std::string TakeMessage(GError* error) {
    std::string message = error && error->message ? error->message : "no answer";
    if (error) g_error_free(error);
    return message;
}

} // namespace

LibnotifyService::LibnotifyService(const std::string& applicationName) : m_shown(std::make_unique<Shown>()) {
    // libnotify is initialised once for the whole process, so a later object reuses the first
    // start and its application name.
    m_initialized = notify_is_initted() || notify_init(applicationName.c_str());
}

LibnotifyService::~LibnotifyService() {
    // Releases the references without asking the service to close anything.
    for (NotifyNotification* notification : m_shown->notifications) g_object_unref(notification);
}

std::optional<std::string> LibnotifyService::Show(const std::string& title, const std::string& body) {
    if (!m_initialized) return "libnotify could not start";
    NotifyNotification* notification = notify_notification_new(title.c_str(), body.c_str(), nullptr);
    GError* error = nullptr;
    if (!notify_notification_show(notification, &error)) {
        g_object_unref(notification);
        return TakeMessage(error);
    }
    m_shown->notifications.push_back(notification);
    return std::nullopt;
}

void LibnotifyService::CloseAll() {
    for (NotifyNotification* notification : m_shown->notifications) {
        notify_notification_close(notification, nullptr);
        g_object_unref(notification);
    }
    m_shown->notifications.clear();
}

std::optional<std::string> LibnotifyService::ServerName() const {
    char* name = nullptr;
    if (!m_initialized || !notify_get_server_info(&name, nullptr, nullptr, nullptr)) return std::nullopt;
    std::string result = name ? name : "";
    // The caller owns the returned string, so it is freed after the copy.
    g_free(name);
    return result;
}

} // namespace Fernix::Desktop
