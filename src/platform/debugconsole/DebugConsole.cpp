/*
 * Keeps at most one live debug console per context, owned by a behaviour on a persistent scene
 * object. Lookups go through LiveHost, so a console whose object is gone or being destroyed counts
 * as absent and Create builds a new one.
 */
#include "platform/debugconsole/DebugConsole.h"

#include "platform/context/Context.h"
#include "platform/debugconsole/HeadlessDebugConsole.h"
#include "platform/scene/GameObject.h"

namespace Fernix::Platform {

namespace {

// Held by the current Context, so a factory set in one context does not affect another.
struct ConsoleState {
    DebugConsoles::Factory factory = [] { return std::make_unique<HeadlessDebugConsole>(); };
    Ref<DebugConsoleHost> host;
};

ConsoleState& State() {
    return Context::Current().State<ConsoleState>();
}

DebugConsoleHost* LiveHost() {
    DebugConsoleHost* host = State().host.Get();
    // The component and its object are both tested, as either one being dead ends the console's
    // use.
    return host && host->IsAlive() && host->GetGameObject()->IsAlive() ? host : nullptr;
}

} // namespace

void DebugConsoleHost::Describe(TypeBuilder<DebugConsoleHost>& t) {
    t.Name("Fernix.Platform.DebugConsoleHost").Base<Behaviour>();
}

void DebugConsoles::SetFactory(Factory factory) {
    State().factory = std::move(factory);
}

DebugConsole* DebugConsoles::Instance() {
    DebugConsoleHost* host = LiveHost();
    return host ? host->Console() : nullptr;
}

DebugConsole& DebugConsoles::Create() {
    // While a console lives it is returned as it is, and a newly set factory is not run.
    if (DebugConsole* existing = Instance()) return *existing;
    GameObject* object = GameObject::Create("DebugConsole");
    Object::DontDestroyOnLoad(object);
    auto* host = object->AddComponent<DebugConsoleHost>();
    host->m_console = State().factory();
    State().host = host;
    return *host->m_console;
}

void DebugConsoles::Destroy() {
    // Does nothing when no console lives.
    if (GameObject* object = ConsoleObject()) Object::Destroy(object);
}

GameObject* DebugConsoles::ConsoleObject() {
    DebugConsoleHost* host = LiveHost();
    return host ? host->GetGameObject() : nullptr;
}

} // namespace Fernix::Platform
