#pragma once
// What a host offers the code above it: start-up hooks that run once at application load,
// before the first scene's objects wake, the player's "back" (Escape on the desktop), and the
// request to quit.

#include <functional>

namespace Fernix::Platform {

class Application {
public:
    // Registered by the code that wires the application together, before the host starts.
    static void AddStartupHook(std::function<void()> hook);
    static void RunStartupHooks();
    // Back goes to the handlers, newest first, until one uses it; with none using it the
    // application quits. A handler returns whether it used the back (closed a dialog, say).
    static void AddBackHandler(std::function<bool()> handler);
    static void Back();
    static void Quit();
    static bool IsQuitting();
    static void SetQuitting();
};

} // namespace Fernix::Platform
