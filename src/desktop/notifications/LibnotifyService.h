#pragma once
// The desktop's notification service (the freedesktop notification daemon) through libnotify.
// Calls block briefly on the session bus; the game makes them a few times a run at most.

#include <memory>
#include <optional>
#include <string>

namespace Fernix::Desktop {

class LibnotifyService {
public:
    explicit LibnotifyService(const std::string& applicationName);
    ~LibnotifyService();
    LibnotifyService(const LibnotifyService&) = delete;
    LibnotifyService& operator=(const LibnotifyService&) = delete;

    // Shows a notification; the service's answer when it could not: none on success.
    std::optional<std::string> Show(const std::string& title, const std::string& body);
    // Takes every notification shown through this object off the screen.
    void CloseAll();
    // The name of the daemon that answers, or none.
    std::optional<std::string> ServerName() const;

private:
    struct Shown;
    std::unique_ptr<Shown> m_shown;
    bool m_initialized = false;
};

} // namespace Fernix::Desktop
