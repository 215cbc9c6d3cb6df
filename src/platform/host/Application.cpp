/*
 * Holds the start-up hooks and the quitting flag in the current context, so each context has its
 * own. Quit merely passes a request to the player loop; the flag changes when a host calls
 * SetQuitting.
 */
#include "platform/host/Application.h"

#include "platform/context/Context.h"
#include "platform/loop/PlayerLoop.h"

#include <vector>

namespace Fernix::Platform {

namespace {
struct ApplicationState {
    std::vector<std::function<void()>> startupHooks;
    bool quitting = false;
};
ApplicationState& State() { return Context::Current().State<ApplicationState>(); }
} // namespace

void Application::AddStartupHook(std::function<void()> hook) { State().startupHooks.push_back(std::move(hook)); }

void Application::RunStartupHooks() {
    // Moved out before running, so a hook that registers another does not disturb this loop; the
    // new one waits for the next call.
    const auto hooks = std::move(State().startupHooks);
    State().startupHooks.clear();
    for (const auto& hook : hooks) hook();
}

void Application::Quit() { PlayerLoop::RequestQuit(); }
bool Application::IsQuitting() { return State().quitting; }
void Application::SetQuitting() { State().quitting = true; }

} // namespace Fernix::Platform
