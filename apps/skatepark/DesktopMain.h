#pragma once
// The game in a window. main() picks it unless --headless is given; the options shared with the
// headless host come in HostOptions, the desktop's own are taken out of the arguments first.

#include "platform/host/HeadlessHost.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Skatepark {

struct DesktopArguments {
    std::optional<std::filesystem::path> screenshot; // --screenshot FILE
};

// Removes the desktop's options from `args` (the arguments after the program name) and returns
// them; throws std::invalid_argument for an option without its value.
DesktopArguments TakeDesktopArguments(std::vector<std::string>& args);

// True when a window can be opened here: a display (DISPLAY, WAYLAND_DISPLAY) or an explicit SDL
// video driver (SDL_VIDEODRIVER=offscreen needs no display).
bool DisplayAvailable();

// Opens the window and runs the game until the player, a limit or the game ends it; writes the
// screenshot if asked. With a screenshot the clock is fixed (HostOptions::frameSeconds a frame)
// so the picture repeats exactly. `afterStart` runs once the host has started (a script starts
// playing there). Returns the process exit code: 1 when no window can be opened.
int RunDesktop(const Fernix::Platform::HostOptions& options, const DesktopArguments& desktop,
               const std::function<void()>& afterStart = {});

} // namespace Skatepark
