#pragma once
// The in-game debug console: shown or hidden, with named actions a developer runs from it. It lives
// on a persistent scene object; the host chooses the console (headless: one that records the calls
// made to it; a desktop host puts in a visible one through SetFactory).

#include "platform/scene/Behaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Fernix::Platform {

class DebugConsole {
public:
    using Action = std::function<void()>;

    virtual ~DebugConsole() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    // Adds the action under its name, replacing one of the same name.
    virtual void AddAction(const std::string& name, Action action) = 0;
    virtual bool RemoveAction(const std::string& name) = 0;
    virtual std::vector<std::string> ActionNames() const = 0;
    // Runs the named action as if it had been picked in the console; false when there is none.
    virtual bool RunAction(const std::string& name) = 0;
};

class DebugConsoles {
public:
    using Factory = std::function<std::unique_ptr<DebugConsole>()>;

    // Which console Create makes from now on (the headless one by default).
    static void SetFactory(Factory factory);
    // The console while its scene object lives (until destruction is asked for), or nullptr.
    static DebugConsole* Instance();
    // Creates the persistent scene object "DebugConsole" carrying a new console, unless one lives.
    static DebugConsole& Create();
    // Destroys the console's scene object at the end of the frame.
    static void Destroy();
    static GameObject* ConsoleObject();
};

// The behaviour that carries the console on its scene object.
class DebugConsoleHost final : public Behaviour {
    FERNIX_REFLECTED(DebugConsoleHost)
public:
    DebugConsole* Console() const { return m_console.get(); }
    static void Describe(TypeBuilder<DebugConsoleHost>& t);

private:
    friend class DebugConsoles;
    std::unique_ptr<DebugConsole> m_console;
};

} // namespace Fernix::Platform
