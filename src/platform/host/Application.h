#pragma once
// What a host offers the code above it: start-up hooks that run once at application load,
// before the first scene's objects wake, and the request to quit.

#include <functional>

namespace Fernix::Platform {

class Application {
public:
    // Registered by the code that wires the application together, before the host starts.
    static void AddStartupHook(std::function<void()> hook);
    static void RunStartupHooks();
    static void Quit();
    static bool IsQuitting();
    static void SetQuitting();
};

} // namespace Fernix::Platform
