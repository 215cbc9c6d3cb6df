/*
 * Runs the game in a window and owns the one desktop-only option, --screenshot.
 * TakeDesktopArguments has to run before ParseCommandLine, which does not handle that option
 * itself. RunDesktop then builds the host's options, starts the host, calls the caller's hook and
 * runs to the end.
 */
#include "DesktopMain.h"

#include "LocalizedText.h"

#include "desktop/host/DesktopHost.h"
#include "desktop/window/DesktopError.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Skatepark {

namespace {

// A variable that is set but empty counts as not set.
bool HasEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

DesktopArguments TakeDesktopArguments(std::vector<std::string>& args) {
    DesktopArguments desktop;
    const auto screenshot = std::find(args.begin(), args.end(), "--screenshot");
    if (screenshot == args.end()) return desktop;
    if (screenshot + 1 == args.end()) throw std::invalid_argument("--screenshot needs a file name");
    // Copied before the erase, which invalidates the iterator. "--frames 80 --screenshot a.png"
    // leaves "--frames 80" for the common parser.
    desktop.screenshot = *(screenshot + 1);
    args.erase(screenshot, screenshot + 2);
    return desktop;
}

bool DisplayAvailable() {
    return HasEnvironment("DISPLAY") || HasEnvironment("WAYLAND_DISPLAY") ||
           HasEnvironment("SDL_VIDEODRIVER");
}

int RunDesktop(const Fernix::Platform::HostOptions& options, const DesktopArguments& desktop,
               const std::function<void()>& afterStart) {
    Fernix::Desktop::DesktopOptions desktopOptions;
    desktopOptions.host = options;
    desktopOptions.screenshot = desktop.screenshot;
    desktopOptions.adTexts = LocalizedText;
    if (desktop.screenshot) {
        // Done before the host is created. Overwriting loses no choice of the user's, since
        // DisplayAvailable is false only when the variable is unset or empty.
        if (!DisplayAvailable()) setenv("SDL_VIDEODRIVER", "offscreen", 1); // a picture needs no screen
        desktopOptions.clock = Fernix::Desktop::DesktopClock::Fixed;
        desktopOptions.window.size = desktopOptions.window.game;
    }
    Fernix::Desktop::DesktopHost host(std::move(desktopOptions));
    try {
        host.Start();
        // The hook defaults to an empty function, and calling an empty std::function would throw.
        if (afterStart) afterStart();
        host.RunToEnd();
    } catch (const Fernix::Desktop::DesktopError& error) {
        Fernix::Platform::Log::Error(std::string("Desktop: ") + error.what());
        // The host is declared outside the try block so that it can still be told to quit here.
        // Exceptions of other types pass through to the caller.
        host.Quit();
        return 1;
    }
    return 0;
}

} // namespace Skatepark
